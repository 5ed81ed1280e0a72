#pragma once
// The victory panel: what the battle brought (bodies, gene eggs, precious matter,
// experience) and one slot per distinct dropped item with its count. Items beyond
// the slots are not shown.
#include <utility>
#include <vector>

#include "core/Material_Data.h"

namespace platform {
class Button;
class Game_Object;
class Image;
class Label;
}  // namespace platform

struct Reward_Slot {
    platform::Game_Object* root = nullptr;
    platform::Image* icon = nullptr;
    platform::Label* count = nullptr;
};

class Wine_Panel {
public:
    platform::Game_Object* root = nullptr;
    platform::Label* body_text = nullptr;
    platform::Label* gene_egg_text = nullptr;
    platform::Label* precious_text = nullptr;
    platform::Label* exp_text = nullptr;
    platform::Button* exit_btn = nullptr;
    std::vector<Reward_Slot> slots;

    static constexpr int slot_count = 6;

    void Open_wine_pane(int bodies, int gene_eggs, int precious, int experience,
                        const std::vector<Material_Data>& items);
    void Close() const;
    bool Shown() const;
    // Equal records (kind, weight, code, enemy kind) share a slot, in order of first drop.
    static std::vector<std::pair<Material_Data, int>> Count_Items(const std::vector<Material_Data>& items);
};
