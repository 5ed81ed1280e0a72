#pragma once
// Reads the name table asset "Data/Cat_Name_Table". A name part may not contain
// "_", since the egg splits a drawn name at it.
#include <optional>
#include <string>
#include <vector>

#include "genetics/Cat_Name_Table.h"

inline constexpr const char* Cat_Name_Table_resource = "Data/Cat_Name_Table";

std::optional<Cat_Name_Table> Load_Cat_Name_Table_File(const std::string& path, std::vector<std::string>& problems);
std::optional<Cat_Name_Table> Load_Cat_Name_Table(std::vector<std::string>& problems);
