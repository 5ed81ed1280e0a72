#pragma once
// A test battle written on one line: "ENEMIES/CAT[/CAT...]", the enemies a comma
// list of kind names, each cat its genes joined by "+" (empty for none).
#include <optional>
#include <string_view>
#include <vector>

#include "core/Enemy_Type.h"
#include "core/Gene_types.h"

struct Test_Battle_Spec {
    std::vector<Enemy_Type> enemies;
    std::vector<std::vector<Gene_Name>> cats;

    friend bool operator==(const Test_Battle_Spec&, const Test_Battle_Spec&) = default;
};

// None for an unknown name, an empty enemy list, no cat, or Null as a gene.
std::optional<Test_Battle_Spec> Parse_Test_Battle_Spec(std::string_view text);
