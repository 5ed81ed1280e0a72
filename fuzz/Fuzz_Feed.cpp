/*
 * Hands arbitrary bytes to one of three readers chosen by target name; an unknown name does
 * nothing. Window settings and tables stop at the parser, and what it returns is dropped. A save
 * goes further: once it decodes, it is written to disk and the colony scene is loaded and run for
 * a few frames.
 */
#include "fuzz/Fuzz_Feed.h"

#include <cstdlib>
#include <filesystem>

#include "audio/Audio_Data_Table.h"
#include "core/Archive_Json.h"
#include "data/Cat_Color_Table_Reader.h"
#include "data/Cat_Name_Table_Reader.h"
#include "data/Enemy_Data_Table_Reader.h"
#include "data/Formula_Data_Table.h"
#include "data/Game_Tables.h"
#include "data/Gene_Data_Table_Reader.h"
#include "data/Material_Data_Table.h"
#include "data/Room_Data.h"
#include "data/Ship_Layout_Reader.h"
#include "data/Ship_Troop_Table.h"
#include "data/Table_Loader.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/window_settings.h"
#include "support/Game_Reset.h"

namespace fuzz {
namespace {

// Once per process: the shipped tables, a quiet log and a save folder of its own.
void Prepare() {
    // The static's initialiser runs on the first call only, so calling this for each input costs
    // almost nothing after that.
    static const bool ready = [] {
        platform::set_log_to_stderr(false);
        set_asset_dir(STARCATS_ASSET_DIR);
        load_game_tables();
        return true;
    }();
    (void)ready;
}

std::string Save_Folder() {
    // One folder serves all saves of the process, each overwriting the last; if it cannot be made,
    // the current folder is used.
    static const std::string folder = [] {
        char pattern[] = "/tmp/starcats-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        return std::string(made ? made : ".");
    }();
    return folder;
}

// Gives each table type the same plain signature, so that all of them fit in one array of function
// pointers.
template <class T>
void Read(std::string_view text) {
    (void)table_from_text<T>(text);
}

using Reader = void (*)(std::string_view);
struct Table_Reader {
    const char* file;
    Reader read;
};

// Position matters: an input's first byte selects the entry, so inserting or reordering entries
// sends stored inputs to other tables.
const Table_Reader readers[] = {
    {Material_Data_Table::file_name, Read<Material_Data_Table>}, {Audio_Data_Table::file_name, Read<Audio_Data_Table>},
    {Gene_Data_Table::file_name, Read<Gene_Data_Table>},         {Cat_Color_Table::file_name, Read<Cat_Color_Table>},
    {Cat_Name_Table::file_name, Read<Cat_Name_Table>},           {Ship_Layout::file_name, Read<Ship_Layout>},
    {Room_Data_Table::file_name, Read<Room_Data_Table>},         {Ship_Troop_Table::file_name, Read<Ship_Troop_Table>},
    {Enemy_Data_Table::file_name, Read<Enemy_Data_Table>},       {Formula_Data_Table::file_name, Read<Formula_Data_Table>},
};

}  // namespace

// Names come in the order of the readers array, so an index here is also a first byte that selects
// that table.
const std::vector<std::string>& Table_Files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (const Table_Reader& r : readers) names.emplace_back(r.file);
        return names;
    }();
    return files;
}

void Feed_Save(std::string_view bytes) {
    Prepare();
    std::string error;
    // Bytes that do not decode end here, before the much slower scene load.
    if (!decode_archive(bytes, "AchiveData", error)) return;
    reset_game_globals(1);
    platform::set_data_dir(Save_Folder());
    // A backup left from an earlier input must not remain, or this run could depend on more than
    // its own bytes.
    platform::delete_file(platform::data_path("AchiveData.bak"));
    if (!platform::write_file_atomic(platform::data_path("AchiveData"), std::string(bytes))) return;
    platform::Engine engine;
    register_game_scenes(engine);
    engine.load_scene_now("Game");
    platform::headless::run_frames(engine, 5);
}

void Feed_Window_Settings(std::string_view bytes) {
    std::vector<std::string> problems;
    (void)platform::parse_window_settings(std::string(bytes), "Window_Settings", problems);
}

void Feed_Table(std::string_view bytes) {
    if (bytes.empty()) return;
    // The first byte only picks the table and is cut off before parsing. With ten readers, 'A'
    // (65) gives 5, the ship layout.
    const size_t pick = static_cast<unsigned char>(bytes.front()) % std::size(readers);
    readers[pick].read(bytes.substr(1));
}

void Feed(std::string_view target, std::string_view bytes) {
    if (target == "save") Feed_Save(bytes);
    else if (target == "window_settings") Feed_Window_Settings(bytes);
    else if (target == "tables") Feed_Table(bytes);
}

}  // namespace fuzz
