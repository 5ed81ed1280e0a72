#pragma once
// The meteor bay. While a meteor breach runs, a meteor lies here and working cats
// break it up; won, the colony gets machinery and metal. Lost, a hole stays that
// hauling cats fill with metal, the ship flying slower until it is closed. The
// breach's workers come through the task system's event mode, so this room never
// publishes an ordinary call for workers; the hole's metal comes as one haul, with
// only the shortfall asked for again.
#include "core/Material_Data.h"
#include "platform/render/sprite_renderer.h"
#include "rooms/Room_Base.h"

class Stone_Room : public Room_Base {
public:
    float Cur_fix_slider = 0;
    float Max_fix_slider = 1000;
    float half_slider = 500;
    float samm_slider = 250;
    float complite_state = 1;
    bool On_Destroy = false;
    bool On_Holl_state = false;
    bool had_proter_task = false;
    platform::Game_Object* Room_modle = nullptr;  // the meteor or the hole; set in the scene
    Material_Data Machi_materl;
    Material_Data Matel_materl;
    platform::Sprite_Renderer* Stone_icon = nullptr;
    platform::Sprite_Id all_stone = platform::no_sprite;
    platform::Sprite_Id half_stone = platform::no_sprite;
    platform::Sprite_Id samll_stone = platform::no_sprite;
    platform::Sprite_Id Holl = platform::no_sprite;
    int Need_Materail_Count = 0;
    platform::Sprite_Renderer* other_sprte = nullptr;

    static constexpr int fill_count = 30;
    static constexpr int reward_count = 30;
    static constexpr float win_shake_power = 0.5f;
    static constexpr float win_shake_seconds = 1;
    // What the meteor gives way to without any worker's bonus.
    static constexpr float base_efficiency = 1;
    // Calls for workers counted while the meteor lies here: the event task sends them,
    // and the count only keeps a worker's cancellation from taking it below zero.
    static constexpr int enabled_worker_calls = 20;

    Stone_Room() { rom_name = Room_name::陨石; }
    void update() override;

    void Enbale_Room();
    void End_Work();
    // A hole from the save: the saved need is written before the haul asks for it.
    void Restore_Hole(int need);
    void Close_Room();
    // A running breach from the save: its progress, and the picture of that stage.
    void Restore_Progress(float progress);
    // The room's tap: the need list, while the room is a hole.
    void Open_panel();

    void State_Logic() override;
    void Stop_State() override {}
    void Work_State() override;
    void Error_State() override {}
    bool Complite_Work() override;
    using Room_Base::Inter_Action;
    bool Inter_Action(const Material_Data& item) override;
    void Join_Action(Cat_Control* cat) override;
    void Level_Work_Cat(Cat_Control* cat) override;
    void Cancel_Number_Count(const Material_Data& item) override;
    void Check_Storage_Size(Material_type type) override;
    void Set_Modle_outline(float value) override;

    void Update_Function_promote() override;
    bool Is_Shown() const { return Room_modle && Room_modle->active_self(); }

private:
    void Show(platform::Sprite_Id picture);
    void Show_Stage();
    void Hide();
    // Asks for the metal the hole still lacks beyond what is on its way.
    void Ask_For_Metal();
    void Open_Need_List();
    // The meteor gives way to a hole that asks for its metal.
    void Open_Hole();

    // The need list waits for the colony to run again: it would open over a battle.
    bool need_list_pending_ = false;
};
