#pragma once
// A name over each living cat on the colony canvas, drawn under every panel.
// Tags come with "Cat_Spawn_Event" and go with "Dead_Cat_Action"; each frame
// they follow their cat through the camera and hide while its look is hidden.
// Tags that would overlap are stacked upwards, fainter with each step, and hidden
// past a few steps; the cat nearest the pointer keeps its tag in full where it is.
#include <vector>

#include "game/Rect_Grid.h"
#include "platform/handle.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"

class Cat_Control;

namespace platform {
class Camera;
}

class Cat_Name_Tags : public platform::Behaviour {
public:
    static constexpr float font_size = 22;
    // The bottom of the name, above the cat's feet: clear of its power bar.
    static constexpr float above_feet = 1.4f;
    // Stacked tags: one line apart, this much fainter per step, none above the last step.
    static constexpr float line_height = font_size * 1.15f;
    static constexpr float fade_per_step = 0.15f;
    static constexpr int max_steps = 4;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void Bind(platform::Canvas& canvas);

    // The tag shown over a cat, or nullptr; for tests.
    platform::Label* Tag_Of(const Cat_Control* cat) const;
    size_t Tag_Count() const { return tags_.size(); }

private:
    struct Tag {
        const Cat_Control* key = nullptr;
        platform::Handle<Cat_Control> cat;
        platform::Label* label = nullptr;
    };
    void On_Spawn(Cat_Control* cat);
    void On_Dead(Cat_Control* cat);
    void Drop(size_t index);
    // A tag whose cat is in sight, where it would stand alone.
    struct Wanted {
        size_t tag = 0;
        platform::Rect natural;
        float pointer_distance = 0;  // squared
        friend bool operator==(const Wanted&, const Wanted&) = default;
    };
    bool Place(Tag& tag, platform::Rect& natural);
    void Keep_Apart();
    void Order_By_Pointer();
    void Show_Placed();
    platform::Rect Natural_Rect(const Tag& tag) const;

    std::vector<Tag> tags_;
    // The layout depends on the wanted places alone: when none moved it is kept.
    // Steps are per entry of laid_out_, -1 for a tag with no room.
    std::vector<Wanted> wanted_, laid_out_;
    std::vector<int> steps_;
    std::vector<size_t> order_;  // entries of laid_out_ by nearness to the pointer
    Rect_Grid placed_{128, 2 * line_height, 16, 24};
    platform::Handle<platform::Canvas> canvas_;
    platform::Handle<platform::Camera> camera_;
};

// The tag layer, under the top bar and the panels.
Cat_Name_Tags& build_cat_name_tags(platform::Canvas& canvas);
