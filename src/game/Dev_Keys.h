#pragma once
// The developer keys of a --dev window: the path test, test spawns of loose items
// at the pointer, the flat work bonus and the no-sleep switch. Keys do nothing
// while a text field has the focus.
#include <array>

#include "core/Material_type.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/scene.h"

class Dev_Keys : public platform::Behaviour {
public:
    // The item each spawn key drops at the pointer.
    struct Spawn_Key {
        platform::Key key;
        Material_type item;
    };
    static constexpr std::array<Spawn_Key, 4> spawn_keys{{{platform::Key::e, Material_type::卵},
                                                          {platform::Key::b, Material_type::尸体},
                                                          {platform::Key::v, Material_type::像菜的东西},
                                                          {platform::Key::n, Material_type::电池}}};
    // The work bonus steps that W goes through, back to 0 after the last.
    static constexpr std::array<int, 4> work_bonus_steps{0, 1, 2, 5};

    void update() override;

    // What the keys call, at a world point.
    void Path_Point(platform::Vec3 world);
    void Next_Work_Bonus();
    void Toggle_No_Sleep();

    int work_bonus_index = 0;
    // 0: no path marked, 1: start marked, 2: path drawn.
    int path_marks = 0;

private:
    bool Pointer_World(platform::Vec3& world);
};

// The deck a point of the ship lies on, from the layout's deck zones; 1 outside them.
int Deck_At(platform::Vec3 point);
