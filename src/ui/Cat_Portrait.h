#pragma once
// A cat drawn in the interface: the same part pictures the colony's cats wear,
// laid out as they stand and fitted to the widget, so a panel can show a look
// that is not a cat yet. Pictures are only named here; they are painted when drawn.
#include <array>

#include "core/Cat_Darw_Package.h"
#include "platform/widgets/widgets.h"
#include "ui/Ui_Build.h"

struct Cat_Color_Table;

class Cat_Portrait : public platform::Behaviour {
public:
    struct Part_Images {
        platform::Image* fill = nullptr;
        platform::Image* marking = nullptr;
        platform::Image* outline = nullptr;
    };
    // Back to front, as the model stacks them.
    enum Slot { tail, hand_l, body, hand_r, ears, head, eyes, slot_count };

    std::array<Part_Images, slot_count> parts{};
    platform::Image* back_acc = nullptr;
    platform::Image* head_acc = nullptr;
    // The table the parts come from; the game's when not set.
    const Cat_Color_Table* table = nullptr;
    // Reference pixels per world unit of the last look shown.
    float scale = 0;

    static Cat_Portrait& Build(platform::Game_Object& parent, const Ui_Place& place);

    void Show(const Cat_Darw_Package& look);
    // Only the fill colour changes: no picture is looked up again.
    void Set_Color(platform::Color colour);
    const Cat_Darw_Package& Look() const { return look_; }

private:
    const Cat_Color_Table* look_table() const;
    Cat_Darw_Package look_;
};
