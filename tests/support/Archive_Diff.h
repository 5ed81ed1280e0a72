/*
 * Turns each archive into an ordered list of path and text pairs, then walks the two lists side by
 * side. Flatten is the visitor given to describe; it calls itself through nested records and
 * lists, lengthening the path while all levels append to one shared output. Both lists follow the
 * same field order, so they can be compared without sorting.
 */
#pragma once
// Two archives compared field by field, through the same field lists the file uses,
// so a test names every value that did not come back ("All_Cat_Data[2].Cur_life: 55 / 100").
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Record_Fields.h"

namespace archive_diff {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Flatten {
    std::string at;
    Fields* out;

    template <class T>
    void operator()(std::string_view key, T& field) {
        add(at + "." + std::string(key), field);
    }
    void picture(std::string_view key, platform::Sprite_Id& id) { add(at + "." + std::string(key), id); }

    static std::string number(double value) {
        char text[40];
        // Nine significant digits tell any two different floats apart; doubles that differ only
        // beyond that read as equal.
        std::snprintf(text, sizeof text, "%.9g", value);
        return text;
    }
    void add(const std::string& path, platform::Vec2 v) { out->push_back({path, number(v.x) + "," + number(v.y)}); }
    void add(const std::string& path, platform::Vec3 v) {
        out->push_back({path, number(v.x) + "," + number(v.y) + "," + number(v.z)});
    }
    void add(const std::string& path, platform::Color c) {
        out->push_back({path, number(c.r) + "," + number(c.g) + "," + number(c.b) + "," + number(c.a)});
    }
    template <class T>
    void add(const std::string& path, std::vector<T>& list) {
        // The size gets an entry of its own, so a change of length is reported as such besides the
        // elements gained or lost.
        out->push_back({path + ".size", std::to_string(list.size())});
        for (size_t i = 0; i < list.size(); ++i) add(path + "[" + std::to_string(i) + "]", list[i]);
    }
    template <class T>
    void add(const std::string& path, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            out->push_back({path, "\"" + value + "\""});
        } else if constexpr (std::is_enum_v<T>) {
            out->push_back({path, std::to_string(static_cast<long long>(value))});
        } else if constexpr (std::is_integral_v<T>) {
            out->push_back({path, std::to_string(value)});
        } else if constexpr (std::is_floating_point_v<T>) {
            out->push_back({path, number(static_cast<double>(value))});
        } else {
            // Any other type is taken as a record and needs a describe of its own.
            Flatten inner{path, out};
            describe(inner, value);
        }
    }
};

// Takes a copy because the visitor receives fields by non-const reference, while callers hold
// const archives.
inline Fields flatten(AchiveData archive) {
    Fields out;
    Flatten root{"", &out};
    describe(root, archive);
    // The root path is empty, so each path starts with a dot that is cut off here.
    for (auto& [path, value] : out) path.erase(0, 1);
    return out;
}

// One line per field whose value differs or that only one side has.
inline std::vector<std::string> differences(const AchiveData& a, const AchiveData& b) {
    const Fields left = flatten(a), right = flatten(b);
    std::vector<std::string> lines;
    size_t i = 0, j = 0;
    while (i < left.size() || j < right.size()) {
        if (i < left.size() && j < right.size() && left[i].first == right[j].first) {
            if (left[i].second != right[j].second)
                lines.push_back(left[i].first + ": " + left[i].second + " / " + right[j].second);
            // Paths match, so both sides move on. Otherwise the side with more entries left
            // advances alone: with a[1], b against b, a[1] is reported as only before and b then
            // meets b. On a tie the right side advances.
            ++i, ++j;
        } else if (j >= right.size() || (i < left.size() && left.size() - i > right.size() - j)) {
            lines.push_back(left[i++].first + ": only before");
        } else {
            lines.push_back(right[j++].first + ": only after");
        }
    }
    return lines;
}

}  // namespace archive_diff
