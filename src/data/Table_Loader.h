#pragma once
// Table assets: designer data under assets/Data/, one JSON file per table, read
// once at start-up into records that stay read-only. Every problem is one line
// naming the file, the row and the field:
//     Material_Data_Table.json: row 9 (素罐头): Weight: must be below 42
// A missing or broken table is reported, never a crash; the caller decides what
// the lines mean (start-up stops and shows them, --check-data prints them).
//
// A new table plugs in with three pieces:
//   1. its record, holding the fields the game reads and the file it comes from:
//          static constexpr const char* file_name = "Room_Data_Table.json";
//   2. void read_table(const Json_Reader& root, Room_Data_Table& table);
//      which walks its lists with for_each_row, reads fields with Json_Reader
//      (read_required for fields a row must have; records that the save shares,
//      such as Gene_Data, read whole through core/Record_Fields.h), and reports
//      each rule it breaks with row.child("Field").problem("must be ...");
//   3. a field of Game_Tables and one line in read_game_tables (data/Game_Tables.cpp),
//      which both the game and --check-data load.
// load_table<Room_Data_Table>() then gives the table or its problem lines.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json_Io.h"

// Where the assets lie from the executable's folder: the same in the build tree
// (a link the build makes) and in an installed copy, so neither needs the sources.
inline constexpr const char* asset_dir_from_executable = "../share/starcats/assets";

// The folder holding Data/: beside the executable unless set (empty restores it).
void set_asset_dir(const std::string& dir);
std::string asset_dir();
std::string table_path(std::string_view file_name);

template <class T>
struct Loaded_Table {
    std::optional<T> table;  // none when there is any problem
    std::vector<std::string> problems;
};

// Reads and parses Data/<file_name> and hands its root to `read`; returns the problem lines.
std::vector<std::string> load_table_file(std::string_view file_name,
                                         const std::function<void(const Json_Reader&)>& read);

// The same for a text already in memory, named as the file it stands for.
std::vector<std::string> read_table_text(std::string_view file_name, std::string_view text,
                                         const std::function<void(const Json_Reader&)>& read);

template <class T>
Loaded_Table<T> load_table() {
    T table;
    std::vector<std::string> problems =
        load_table_file(T::file_name, [&table](const Json_Reader& root) { read_table(root, table); });
    if (!problems.empty()) return {std::nullopt, std::move(problems)};
    return {std::move(table), {}};
}

template <class T>
Loaded_Table<T> table_from_text(std::string_view text) {
    T table;
    std::vector<std::string> problems =
        read_table_text(T::file_name, text, [&table](const Json_Reader& root) { read_table(root, table); });
    if (!problems.empty()) return {std::nullopt, std::move(problems)};
    return {std::move(table), {}};
}

// Walks a list that a table must have, one row at a time. Problems inside a row
// read "<prefix>row N (label)"; label(element) names the row from its raw value
// (empty for none), so a row is recognisable even when it is broken.
template <class Label, class Row>
void for_each_row(const Json_Reader& list, std::string_view prefix, Label&& label, Row&& row) {
    if (!list.present()) {
        list.problem("missing");
        return;
    }
    if (!list.expect_array()) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json_Reader element = list.element(i);
        std::string name = std::string(prefix) + "row " + std::to_string(i + 1);
        if (const std::string text = label(element); !text.empty()) name += " (" + text + ")";
        const Json_Reader in = element.as_row(std::move(name));
        if (in.expect_object()) row(in, i);
    }
}

// Bounds far above any sane design value: a table past them would cost the game its
// memory, freeze a new colony or overflow a conversion, so it is refused instead.
namespace table_limit {
inline constexpr int max_count = 10000;       // capacities, workers, materials a level needs
inline constexpr int max_start_stock = 1000;  // units of one kind in a new colony's stock
inline constexpr float max_value = 1e6f;      // times, rates and other designer values
inline constexpr float max_layout_size = 1000;  // world units; the ship is about twenty wide
inline constexpr float max_shape_size = 2;      // in cat heights; a normal head is half of one
inline constexpr float max_tilt = 90;           // degrees
}  // namespace table_limit

// Records "must be between low and high" on the field when the value is outside
// (or not a number at all).
template <class T>
bool check_between(const Json_Reader& field, T value, T low, T high) {
    if (value >= low && value <= high) return true;
    const auto text = [](T v) {
        std::string out = std::to_string(v);
        if (out.find('.') != std::string::npos) {
            out.erase(out.find_last_not_of('0') + 1);
            if (out.back() == '.') out.pop_back();
        }
        return out;
    };
    field.problem("must be between " + text(low) + " and " + text(high));
    return false;
}

// A row label from an enumeration field, for rows without a name of their own.
template <class E>
std::string enum_label(const Json_Reader& element, std::string_view key) {
    const std::optional<int64_t> raw = element.child(key).peek_integer();
    if (!raw || *raw < INT32_MIN || *raw > INT32_MAX || !enum_valid(E{}, static_cast<int32_t>(*raw))) return "";
    return enum_name(static_cast<E>(*raw));
}
