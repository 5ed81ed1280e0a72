#pragma once
// A small name at the top of every bay, so a newcomer knows the rooms before
// opening them. The meteor bay has no room until a meteor strikes; its label says
// what the bay is for. Labels follow the camera and lie under every panel.
#include <optional>
#include <vector>

#include "core/Room_types.h"
#include "game/Canvas_Point.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

struct Ship_Layout;

namespace platform {
class Camera;
}

class Room_Labels : public platform::Behaviour {
public:
    static constexpr float font_size = 22;
    static constexpr float below_ceiling = 0.78f;  // world units from the bay's top edge: under its lamp

    void update() override;
    void Bind(platform::Canvas& canvas, const Ship_Layout& layout);

    // The label of a bay, or nullptr; for tests.
    const platform::Label* Label_Of(Room_name room) const;

private:
    struct Bay {
        Room_name room;
        platform::Vec2 top;
        platform::Image* back = nullptr;
        platform::Label* label = nullptr;
    };
    std::vector<Bay> bays_;
    std::optional<Canvas_View> placed_for_;  // the view the labels were last placed in
    platform::Handle<platform::Canvas> canvas_;
    platform::Handle<platform::Camera> camera_;
};

// The bay's label text: the room's name, and for the meteor bay what it is for.
std::string Room_Label_Text(Room_name room);

Room_Labels& build_room_labels(platform::Canvas& canvas, const Ship_Layout& layout);
