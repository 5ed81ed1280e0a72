// The rooms' idle animation on the real colony: every 3 to 9 whole seconds a room
// plays its frames once, and a tap that opens its panel plays them at once.
#include <cmath>
#include <vector>

#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "rooms/room_anim.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

// A room's animation is found among the room's direct children and watched frame by frame. One
// test records when each play starts over a minute of game time and checks the gaps, then lets the
// animation rest and opens the room's panel to see it play at once.
class RoomAnim : public Game_Scene_Fixture {
protected:
    room_anim* Anim_Of(Room_name kind) {
        Room_Base* room = Room_Manager::Instance()->Get_Room<Room_Base>(kind);
        if (!room) return nullptr;
        for (platform::Game_Object* child : room->object().children())
            if (auto* anim = child->get<room_anim>()) return anim;
        return nullptr;
    }
};

TEST_F(RoomAnim, PlaysEveryFewSecondsAndWhenTapped) {
    boot();
    room_anim* anim = Anim_Of(Room_name::实验室);
    ASSERT_NE(anim, nullptr);
    const auto* picture = anim->object().get<platform::Sprite_Renderer>();
    std::vector<double> starts;
    double t = 0;
    bool was_playing = anim->Playing();
    for (; t < 60; t += platform::headless::frame_time) {
        engine->step(platform::headless::frame_time);
        // Frame 0 can last several steps, so a start counts only when the previous step was not
        // playing.
        if (anim->Playing() && anim->Frame() == 0 && !was_playing) starts.push_back(t);
        EXPECT_EQ(picture->sprite != platform::no_sprite, anim->Playing());
        was_playing = anim->Playing();
    }
    // Even with the longest gap of 9 seconds, starts at 9, 18, 27, 36, 45 and 54 make six within
    // the minute.
    ASSERT_GE(starts.size(), 6u);
    for (size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        EXPECT_GE(gap, room_anim::min_gap - 0.05);
        EXPECT_LE(gap, room_anim::max_gap + 0.05);
        EXPECT_NEAR(gap, std::round(gap), 0.05) << "whole seconds";
    }

    run_game_seconds(1);  // past any play under way
    while (anim->Playing()) engine->step(platform::headless::frame_time);
    UI_Manager::Instance()->Btn_Open_panel(enum_name(Panel_name::Reserch));
    // The animation was at rest before the panel opened, so a play seen after this single frame
    // comes from the tap.
    engine->step(platform::headless::frame_time);
    EXPECT_TRUE(anim->Playing()) << "the tap plays it";
}

}  // namespace
