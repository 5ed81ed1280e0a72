/*
 * Reads the name table through Json_Reader, with strict checks for the two lists that names are
 * drawn from.
 */
#include "data/Cat_Name_Table_Reader.h"

#include "data/Table_Loader.h"

namespace {

void read_parts(const Json_Reader& list, std::vector<std::string>& into) {
    if (!list.present()) {
        list.problem("missing");
        return;
    }
    if (!list.expect_array()) return;
    if (list.size() == 0) list.problem("must not be empty");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json_Reader part = list.element(i);
        std::string text;
        if (!part.read(text)) continue;
        // Only faultless parts are kept. Without "_" inside a part, a joined name such as "Mi_Mo"
        // splits back into exactly two.
        if (text.empty()) part.problem("must not be empty");
        else if (text.find('_') != std::string::npos) part.problem("must not contain \"_\"");
        else into.push_back(std::move(text));
    }
}

}  // namespace

void read_table(const Json_Reader& root, Cat_Name_Table& table) {
    if (!root.expect_object()) return;
    read_parts(root.child("Front_Name"), table.Front_Name);
    read_parts(root.child("Back_Name"), table.Back_Name);
    // These lists skip the checks of read_parts, as no name is drawn from them.
    root("Spcion_Name", table.Spcion_Name);
    root("Spcion_Weight", table.Spcion_Weight);
}
