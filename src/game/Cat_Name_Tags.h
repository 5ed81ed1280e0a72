#pragma once
// A name over each living cat on the colony canvas, drawn under every panel.
// Tags come with "Cat_Spawn_Event" and go with "Dead_Cat_Action"; each frame
// they follow their cat through the camera and hide while its look is hidden.
// Tags that would overlap are stacked upwards, fainter with each step, and hidden
// past a few steps; the cat nearest the pointer keeps its tag in full where it is.
#include <vector>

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
    struct Placed {
        platform::Rect rect;
        size_t tag = 0;
    };
    bool Place(Tag& tag);
    void Keep_Apart();
    platform::Rect Natural_Rect(const Tag& tag) const;

    std::vector<Tag> tags_;
    // Reused each frame: the shown tags by nearness, and the rects already placed.
    std::vector<std::pair<float, size_t>> order_;
    std::vector<Placed> placed_;
    platform::Handle<platform::Canvas> canvas_;
    platform::Handle<platform::Camera> camera_;
};

// The tag layer, under the top bar and the panels.
Cat_Name_Tags& build_cat_name_tags(platform::Canvas& canvas);
