#pragma once
// A name over each living cat on the colony canvas, drawn under every panel.
// Tags come with "Cat_Spawn_Event" and go with "Dead_Cat_Action"; each frame
// they follow their cat through the camera and hide while its look is hidden.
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
    void Place(Tag& tag);

    std::vector<Tag> tags_;
    platform::Handle<platform::Canvas> canvas_;
    platform::Handle<platform::Camera> camera_;
};

// The tag layer as the canvas's first child, so the top bar and panels cover it.
Cat_Name_Tags& build_cat_name_tags(platform::Canvas& canvas);
