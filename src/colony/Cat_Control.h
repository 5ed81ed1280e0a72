#pragma once
// One cat walking about the ship. A five-state machine drives it once a frame:
// idle (strolling between nearby waypoints), hauling, working, sleeping and
// learning. The task system hands it tasks and the cat carries them out; work
// drains its power, exhaustion sends it to the rest room, the colony clock ages it.
// Stats live in its Cat_Data; power, carrying weight, power use and speed are
// cached here and refreshed only where the rules say.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "colony/Cat_Data.h"
#include "colony/Cat_State_type.h"
#include "core/Gene_Data.h"
#include "core/Material_Data.h"
#include "core/Work_Type.h"
#include "platform/scene.h"

namespace platform {
class Animator;
class Sprite_Renderer;
}

class Task_data;
class Task_Room;
class Cat_Modle;
class Egg_Base;

class Cat_Control : public platform::Behaviour {
public:
    // Kept in the order they are created: 搬运, 生产, 研究, 教学. 0 refuses that work.
    std::vector<std::pair<Work_Type, int>> work_priority;
    bool On_Battle_Cat = false;
    Work_Type Cur_work_type = Work_Type::Null;
    Material_type Cur_proter_item = Material_type::Null;
    Task_data* Cur_Task = nullptr;
    Task_data* Wait_Task = nullptr;
    Task_Room* Cur_Work_Room = nullptr;
    platform::Vec2 Cur_direct;
    bool had_Item = false;
    bool Is_Stop = false;
    Cat_Modle* Skin_Modle = nullptr;
    platform::Game_Object* trans_Modle = nullptr;
    bool On_Sleep_Room = false;
    float power = 0;
    float Max_power = 0;
    float Work_consumer = 0;
    // The power bar over the cat, shown while it is not idle; the fill scales with power.
    platform::Game_Object* power_slider_image = nullptr;
    platform::Sprite_Renderer* Power_slider = nullptr;
    float Power_slider_fill = 1;
    platform::Color max_color{0, 1, 0, 1};
    platform::Color zero_color{1, 0, 0, 1};
    platform::Color Power_slider_color{0, 1, 0, 1};
    float Take_Weight = 0;
    std::vector<Material_Data> Contain_Material_Item;
    // The rest of the walk; the first point is the next one to reach.
    std::vector<platform::Vec3> Cur_Path;
    int Cur_level_number = 1;
    int Face = 1;
    bool is_inite = false;
    bool Had_Virus = false;
    // The tap target that cures the plague takes taps only while infected.
    bool Trigger_tappable = false;
    int Virus_Count = 0;
    float speed = 0;
    std::vector<Gene_Data> gene_Datas;
    Cat_Data Data;
    std::vector<std::string> buff_name;
    Cat_State_type Cur_State = Cat_State_type::Idle;
    bool To_Start = false;
    bool To_End = false;
    std::string Cur_anim_name;
    platform::Animator* an = nullptr;
    platform::Vec2 Move_Gap_Range{2, 6};
    float Cur_Move_Gap = 0;
    bool On_move = false;
    bool cancle = false;
    // The last walk asked for found no way there; what the cat card says when idle.
    bool path_missing = false;

    static constexpr float arrive_distance = 0.1f;
    static constexpr float sleep_power = 10;
    static constexpr int virus_taps = 10;

    void awake() override;
    void update() override;

    void Inite_Action(const Egg_Base& egg);
    bool Set_Task(Task_data* task);
    void Cancle_Cur_Work(bool delete_task);
    void Clear_Wait_Task() { Wait_Task = nullptr; }
    int Get_Work_Priority(Work_Type work) const;
    void Set_Work_Priority(Work_Type work, int value);
    void Update_Work_Priority();
    void Update_Recover(float value);
    // A full charge taken after a gene raised the body, or a reload that wrote a level
    // over a fresh cat, leaves power above the cached maximum; the next change clamps
    // it back, so the bars and the card show it capped.
    float Capped_power() const { return std::min(power, Max_power); }
    void Consume_work_Power();
    void Set_Stop(bool stop);
    bool Reduce_Cat_life() { return Data.Reduce_Cat_life(); }
    void Dead_Action();
    void Get_Virus();
    void Click_Vxf_Virus();
    void Add_Exp(float exp);

    void Show_Proter_item(const Material_Data& item);
    void Hide_Proter_item();
    void abanden_Proter_Item();

    void Change_State(Cat_State_type state);
    void Set_anim(const std::string& name, float fade, float offset);
    void Filp_modle(platform::Vec2 direction);

    void Update_Value();
    void Update_speed();

    // Gene effects.
    void Set_Cat_Gene(std::vector<Gene_Data> genes);
    void Active_Gene(const Gene_Data& gene);
    void Add_new_Gene(const Gene_Data& gene);
    void Remove_Bad_Gene(const Gene_Data& gene);
    void Remove_random_Gene();
    void Update_Cat_Data();

private:
    enum class Walk { moving, reached_point, arrived };
    // One step along Cur_Path. The idle stroll moves before it tests for arrival,
    // the other walks test first and move only when the point is not reached.
    Walk Move_Action(bool move_first);
    bool Path_To(platform::Vec3 target, int level);
    bool Look_Hidden() const;
    void Show_Power_Bar(bool shown);
    void Set_Look_Hidden(bool hidden);
    void Draw_Move_Gap();
    void Refresh_Power_Bar();
    void Reverse_Gene(const Gene_Data& gene);

    void Idle_Step();
    void Proter_Step();
    void Take_Item_Step();
    void Load_Item_Step();
    void Unload_Item_Step();
    void Work_Step();
    void Sleep_Step();
    void Learn_Step();
    // Ends a task the cat has finished: both flags cleared, reported, dropped, idle.
    void Finish_Task();
    void Hand_In_Load(Task_data& task);
    // After any delivery: nothing in the arms, the task reported and dropped.
    void Empty_Arms_And_Finish();

    bool sleep_path_missing_logged_ = false;
};
