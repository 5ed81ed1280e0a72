#pragma once
// The card a tap on a cat opens: who it is, its stats and genes, its priorities
// and battle flag, what it is doing and, when it is not working, why. A tap on a
// plagued cat counts toward its cure instead. The colony behind the card is dimmed,
// and a tap anywhere outside the card closes it.
#include <array>
#include <vector>

#include "platform/handle.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"

class Cat_Control;

namespace platform {
class Camera;
}

class Cat_Card : public platform::Behaviour {
public:
    static constexpr int max_genes = 8;

    platform::Game_Object* card_root = nullptr;  // the veil and the card, shown together
    platform::Label* name_text = nullptr;
    platform::Label* Level_text = nullptr;
    platform::Label* Power_text = nullptr;
    platform::Label* life_text = nullptr;
    platform::Label* state_text = nullptr;
    platform::Label* doing_text = nullptr;
    platform::Label* reason_text = nullptr;
    platform::Label* Priority_text = nullptr;
    platform::Label* battle_text = nullptr;
    std::array<platform::Label*, max_genes> gene_texts{};

    void Bind(platform::Canvas& canvas) { canvas_ = canvas.handle_as<platform::Canvas>(); }
    void update() override;
    void Show(Cat_Control& cat);
    void Hide();
    bool Is_Shown() const;
    Cat_Control* Shown_Cat() const { return cat_.get(); }
    // A living cat whose look is on screen, so a tap can reach it.
    static bool Can_Be_Tapped(const Cat_Control& cat);
    // A tap's cure on a plagued cat: true when the tap went to the cure.
    static bool Tap_Virus(Cat_Control& cat);

private:
    void Refresh();
    platform::Handle<Cat_Control> cat_;
    platform::Handle<platform::Camera> camera_;
    platform::Handle<platform::Canvas> canvas_;
    float refresh_left_ = 0;
};

// Built over the tag layer and under the room panels.
Cat_Card& build_cat_card(platform::Canvas& canvas);
