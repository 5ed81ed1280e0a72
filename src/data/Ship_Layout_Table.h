#pragma once
// Reads the ship layout asset "Data/Ship_Layout". Every problem is one line that
// names the file, the entry and the field; a layout with problems is not used.
#include <optional>
#include <string>
#include <vector>

#include "colony/Ship_Layout.h"

inline constexpr const char* Ship_Layout_resource = "Data/Ship_Layout";

std::optional<Ship_Layout> Load_Ship_Layout_File(const std::string& path, std::vector<std::string>& problems);
// From the game's asset folder; the structural check of the layout runs too.
std::optional<Ship_Layout> Load_Ship_Layout(std::vector<std::string>& problems);
