#pragma once
// The driver of the colony scene: brings the colony up from the archive in a fixed
// order, runs the colony clock that ages the cats, owns the roster, and holds the
// game-speed and stop switches used by the interface, the tutorial and battles.
#include <vector>

#include "battle/Battle_Driver.h"
#include "battle/Battle_Record.h"
#include "battle/cat_data_pacage.h"
#include "colony/Colony_Driver.h"
#include "core/Enemy_Type.h"
#include "starmap/Bridge_Driver.h"
#include "core/Material_Data.h"
#include "core/Work_Type.h"
#include "core/SigleManger.h"
#include "platform/math.h"
#include "platform/sequence_runner.h"
#include "platform/sprite.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace platform {
class Animator;
}  // namespace platform

struct Material_Data_Table;
struct Cat_Color_Table;
struct Cat_Name_Table;
struct Cat_Save_Data;
struct AchiveData;

class Cat_Control;
class Egg_Base;

class Game_Manager : public SigleManger_Mono<Game_Manager>,
                     public Colony_Driver,
                     public Bridge_Driver,
                     public Battle_Driver {
public:
    std::vector<Cat_Control*> All_Cat;
    const Material_Data_Table* material_Data_Table = nullptr;
    const ::Cat_Color_Table* Cat_Color_Table = nullptr;
    const Cat_Name_Table* name_Table = nullptr;
    float Cur_Game_Speed = 1;
    // Seconds in double: in float a frame's 1/60 s is lost to rounding after days of play.
    double Cur_Game_time = 0;
    double last_time_clip = 0;
    float time_clip_gap = default_time_clip_gap;
    bool game_stop = false;
    bool is_andriod = false;
    bool dont_sleep = false;
    bool complite_teacher = false;
    platform::Sprite_Id one_speed_sprite = platform::no_sprite;
    platform::Sprite_Id two_speed_sprite = platform::no_sprite;
    platform::Image* speed_icon = nullptr;
    platform::Label* speed_text = nullptr;  // "1x" or "2x" beside the icon
    std::vector<Cat_Control*> temp_cat;
    std::vector<Cat_Control*> idle_cats;
    platform::Game_Object* Item_contain = nullptr;
    platform::Game_Object* Cat_contain = nullptr;
    // Where new and restored cats appear; placed from the ship layout.
    platform::Game_Object* Ship_door = nullptr;
    // The colony's interface, hidden while a battle is on: the top bar and the name tags.
    std::vector<platform::Game_Object*> ship_Canvas;
    // The ship view's animator: it leaves for a battle and comes back.
    platform::Animator* Ship_An = nullptr;

    static constexpr float default_time_clip_gap = 40;
    static constexpr float camera_size = 5.75f;
    static constexpr float camera_size_android = 4.85f;

    void start() override;
    void update() override;
    void on_destroy() override {
        Colony_Driver::Unlink();
        Bridge_Driver::Unlink();
        Battle_Driver::Unlink();
    }

    void Click_Game_speed_btn();
    void change_Game_speed(float speed);
    void Show_Game_Speed(float speed);
    void Stop_Game();
    void UnStop_Game();
    void infine_power(bool value) { dont_sleep = value; }
    Material_Data Get_Material_data(Material_type type) const;
    void Change_Wrok_effecty(int value);

    Cat_Control* Spawn_New_Cat(platform::Vec3 position, const Egg_Base& egg, int level) override;
    Cat_Control* Restore_Cat(const Cat_Save_Data& record);
    // Every saved cat in roster order, each record checked first.
    void Restore_Cats(const AchiveData& archive);
    // The five cats of a new colony, at the ship door on deck 1.
    void Create_Starter_Cats();

    static constexpr int starter_cat_count = 5;

    // A loose item on the floor, with its task to bring it to storage.
    void Spawn_abanden_Item(const Material_Data& item, platform::Vec3 point, int level) override;
    // A test item at a world point (the pointer's, from the control bound to it).
    void Spawn_abanden_Item_tast(Material_type type, platform::Vec3 point);

    // The cat choice of the task hand-out.
    int Get_Idle_Cat_Count() override;
    bool had_work_Cat(Work_Type work);
    Cat_Control* Get_Priority_Cat(Work_Type work, platform::Vec3 point) override;
    Cat_Choice Choose_Cat(Work_Type work, platform::Vec3 point) override;
    const std::vector<Cat_Control*>& Roster() const override { return All_Cat; }
    void Remove_From_Roster(Cat_Control* cat) override;
    bool Power_Never_Runs_Out() const override { return dont_sleep; }
    const std::vector<Cat_Control*>& Colony_Cats() const override { return All_Cat; }
    double Game_Clock() const override { return Cur_Game_time; }
    void Stop_Colony(bool stop) override { Set_Stop_All(stop); }
    static int Priority_Of(const Cat_Control& cat, Work_Type work);

    // Into battle from the colony only; false, with the colony running on, when the
    // ship or an enemy kind has no table row or a battle is already on.
    bool Enter_Battle_State(int32_t Ship_id) override;
    bool Test_Enter_battle(const std::vector<Enemy_Type>& enemy_list,
                           const std::vector<cat_data_pacage>& cat_list) override;
    void Exit_Battle_State(bool is_wine) override;
    // Closing the window mid-return: the rest of the return now, so the save holds a colony.
    void Finish_Return_Now();

    // Start-up from the stock on: the stock, the rooms (storage first), then, after
    // the star map, the interface and the events, the archive's loose items and
    // every room's own saved record.
    void Init_Stock_And_Rooms(const AchiveData& archive);
    void Init_Loose_Items_And_Room_Records(const AchiveData& archive);

protected:
    void Init_Instance() override {
        Colony_Driver::Link();
        Bridge_Driver::Link();
        Battle_Driver::Link();
    }

private:
    void Set_Stop_All(bool stop);
    // The entry's colony half, once the field is set up: stop, close, call the troop.
    void Leave_Colony_For_Battle();
    platform::Sequence Battle_anim(int ship_id);
    platform::Sequence Test_Battle_anim(std::vector<Enemy_Type> enem_lsit, std::vector<cat_data_pacage> cat_list);
    platform::Sequence Entry_Transition();
    platform::Sequence Battle_Back_anim(bool is_wine);
    void Ship_Comes_Back();
    void Back_In_Colony();
    platform::Sequence_Id battle_trip_ = platform::no_sequence;
    void Bury_Fallen_Cats(const std::vector<Dead_Record>& dead);
    std::string fallen_names_;  // told when the colony shows again, not under the return's veil
    void Life_Clip();
    void Place_Ship_Nodes();
    void Raise_Code_Floor(const AchiveData& archive);
};
