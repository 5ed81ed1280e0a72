#pragma once
// Every table asset at once, for --check-data and for the test that loads what we ship.
#include <string>
#include <vector>

// One line per problem, over all tables; empty when every table loads.
std::vector<std::string> check_all_tables();
