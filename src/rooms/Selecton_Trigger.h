#pragma once
// A room's choice list: a column of options popped up over the colony, and a
// cancel button. Choosing an option hands its index back to the room, which
// knows what it listed under that index.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/widgets/widgets.h"

class Room_Base;
class Selecton_Trigger;

class Selecton_control {
public:
    platform::Label* text = nullptr;
    int32_t Index = 0;
    Selecton_Trigger* owner = nullptr;
    platform::Game_Object* root = nullptr;

    // The option's click handler.
    void Complite_set();
};

class Selecton_Trigger : public platform::Behaviour {
public:
    platform::Game_Object* selecton_Root = nullptr;
    platform::Game_Object* Cancle_Btn = nullptr;
    std::vector<Selecton_control*> selecton_lsit;
    bool On_show = false;
    bool Complite = false;
    Room_Base* Ower_Room = nullptr;

    void awake() override;
    // The container and the cancel button go on the canvas; options are made as needed.
    void Build(platform::Game_Object& canvas_root);
    void Show_Selecton(const std::vector<std::string>& select_value);
    void show_Cancle_Selecton_Panle();
    void Cancle_Selecton();
    void Complite_Selecton(int number);

private:
    Selecton_control& Make_Option();
    std::vector<std::unique_ptr<Selecton_control>> options_;
};
