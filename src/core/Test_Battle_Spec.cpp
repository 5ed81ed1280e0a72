/*
 * Cuts the line at slashes, then the first part at commas and the later ones at plus signs, and
 * matches each piece against enumeration names; one unmatched piece rejects the whole line.
 */
#include "core/Test_Battle_Spec.h"

#include <string>

namespace {

// Empty pieces are kept: "a//b" gives three parts and empty text gives one. The parts are views
// into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = text.find(by); at != std::string_view::npos; at = text.find(by, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

template <class Enum>
std::optional<Enum> from_name(std::string_view name, int count) {
    for (int32_t raw = 0; raw < count; ++raw)
        if (enum_valid(Enum{}, raw) && name == enum_name(static_cast<Enum>(raw))) return static_cast<Enum>(raw);
    return std::nullopt;
}

}  // namespace

std::optional<Test_Battle_Spec> Parse_Test_Battle_Spec(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, '/');
    if (parts.size() < 2 || parts[0].empty()) return std::nullopt;
    Test_Battle_Spec spec;
    for (std::string_view name : split(parts[0], ',')) {
        const auto kind = from_name<Enemy_Type>(name, Enemy_Type_count);
        if (!kind) return std::nullopt;
        spec.enemies.push_back(*kind);
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        std::vector<Gene_Name>& genes = spec.cats.emplace_back();
        // Splitting an empty part would yield one empty name; skipping it keeps the cat already
        // added, without genes.
        if (parts[i].empty()) continue;
        for (std::string_view name : split(parts[i], '+')) {
            const auto gene = from_name<Gene_Name>(name, Gene_Name_count);
            if (!gene || *gene == Gene_Name::Null) return std::nullopt;
            genes.push_back(*gene);
        }
    }
    return spec;
}
