#include "data/All_Tables.h"

#include "audio/Audio_Data_Table.h"
#include "data/Cat_Color_Table_Reader.h"
#include "data/Cat_Name_Table_Reader.h"
#include "data/Gene_Data_Table_Reader.h"
#include "data/Material_Data_Table.h"
#include "data/Ship_Layout_Reader.h"
#include "data/Table_Loader.h"

namespace {

template <class T>
std::vector<std::string> check_table() {
    return load_table<T>().problems;
}

// One line per table asset.
constexpr std::vector<std::string> (*all_tables[])() = {
    check_table<Material_Data_Table>,
    check_table<Audio_Data_Table>,
    check_table<Gene_Data_Table>,
    check_table<Cat_Color_Table>,
    check_table<Cat_Name_Table>,
    check_table<Ship_Layout>,
};

}  // namespace

std::vector<std::string> check_all_tables() {
    std::vector<std::string> lines;
    for (const auto check : all_tables)
        for (std::string& line : check()) lines.push_back(std::move(line));
    return lines;
}
