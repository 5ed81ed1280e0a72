#include "data/Cat_Name_Table.h"

#include "platform/random.h"

std::string Cat_Name_Table::Random_Name() const {
    if (Front_Name.empty() || Back_Name.empty()) return {};
    auto& random = platform::random();
    // Any name of either list, the last ones too.
    const auto& front = Front_Name[static_cast<size_t>(random.index(static_cast<int>(Front_Name.size())))];
    const auto& back = Back_Name[static_cast<size_t>(random.index(static_cast<int>(Back_Name.size())))];
    return front + "_" + back;
}
