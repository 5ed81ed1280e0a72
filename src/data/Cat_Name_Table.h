#pragma once
// The two lists random cat names are made from. A name is a front part and a back
// part joined by "_", which the egg splits again into the cat's two name fields.
#include <string>
#include <vector>

struct Cat_Name_Table {
    static constexpr const char* file_name = "Cat_Name_Table.json";

    std::vector<std::string> Front_Name;
    std::vector<std::string> Back_Name;
    // Carried with the asset; no rule reads them.
    std::vector<std::string> Spcion_Name;
    std::vector<float> Spcion_Weight;

    // "front_back", or "" when either list is empty. Like the other list picks of
    // the game, the draw never yields the last entry of a list of two or more.
    std::string Random_Name() const;
};
