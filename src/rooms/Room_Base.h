#pragma once
// What every room of the ship shares: its current level, the workers present, a
// count of input units delivered, an optional output shelf, and a three-state
// machine (work, stop, error) that turns the room's needs into tasks: workers to
// come, input to fetch from storage, output to carry away. Room kinds override
// the steps they do differently. Rooms never address cats and never know a panel's
// widgets; panels call into rooms. What cats and tasks use of a room is Task_Room's.
#include <vector>

#include "colony/Task_Room.h"
#include "core/Material_Data.h"
#include "core/Room_types.h"
#include "core/Work_Type.h"
#include "data/Room_Data.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "rooms/Room_storage_point.h"

class Cat_Control;
struct AchiveData;
struct Room_Save_Dat;

class Room_Base : public Task_Room {
public:
    Room_name rom_name = Room_name::资源转换;
    Room_Data Data;
    int Need_Worker_Count = 0;
    Room_storage_point* storage = nullptr;
    std::vector<Material_Data> Exter_Material;
    Material_type Need_Material_type = Material_type::Null;
    Material_Data Need_Material_Data;
    int Cur_Matterial_Count = 0;
    Ability_Tpye Promote_Ability = Ability_Tpye::Null;
    int Room_Level = 0;
    int need_Material_task = 0;
    bool need_unload_task = false;
    float Function_Efficiency = 0;
    float Function_promote = 0;
    float Function_Time = 0;
    float Max_Function_Time = 60;
    int Temp_storage_Max_Count = 0;
    float Max_Work_slider = 0;
    float Work_Process = 0;
    Work_Type need_work_type = Work_Type::Null;
    bool Check_Load = false;
    bool Check_UnLoad = false;
    bool is_stop = false;
    platform::Sprite_Id room_image = platform::no_sprite;
    float room_outline = 0;  // the outline thickness of the room's picture
    std::vector<platform::Handle<Cat_Control>> remove_list;
    // False for a room that another one of its kind speaks for (the workshop's further lines).
    bool registered = true;

    static constexpr float start_function_time = 60;

    void awake() override;
    void on_destroy() override;

    virtual void Inite_Room_Data(const AchiveData& archive);
    virtual void Set_AciData(const AchiveData& archive);
    virtual void Inite_Room_Data(int level);
    virtual void Check_Room_Construction();
    virtual void Enter_Work_State() {}
    virtual void State_Logic();
    virtual void Work_State() {}
    virtual void Stop_State() { Check_Room_Construction(); }
    virtual void Error_State();
    virtual bool Complite_Work() { return true; }
    bool Inter_Action(const std::vector<Material_Data>& items) override;
    bool Inter_Action(const Material_Data& item) override;
    bool Exter_Action(std::vector<Material_Data>& taken, float Weight) override;
    bool Exter_Action(const Material_Data& item) override;
    virtual float Get_Work_promote(Cat_Control* cat);
    void Join_Action(Cat_Control* cat) override;
    void Level_Work_Cat(Cat_Control* cat) override;
    virtual void Remove_All_Work();
    virtual void Cancle_Action() {}
    virtual void Set_Number_Value(long long /*code*/, int /*Slot_number*/) {}
    // Option `index` of the room's choice list was chosen; the room knows what it listed there.
    virtual void Choose_Option(int /*index*/) {}
    void Cancel_Number_Count(const Material_Data& item) override;
    bool Output_Waiting() const override { return storage && !storage->Material_list.empty(); }
    int64_t Units_Inside() const override;
    virtual void Up_Room_Level(const Room_Data& record);
    virtual void Update_Max_Function_Time(float value);
    virtual void Check_Storage_Size(Material_type kind);
    virtual void Set_Modle_outline(float value) { room_outline = value; }
    virtual void Update_Function_promote();

    void Stop_room(bool value) { is_stop = value; }
    // A cat that died leaves every list of the room.
    virtual void Dead_Cat_Action(Cat_Control* cat);

    int Worker_Count() const { return static_cast<int>(Cur_work_list.size()); }
    bool Has_Worker(const Cat_Control* cat) const;
    // The room's part of the save: level, work time, progress, input, shelf.
    void Write_Save(Room_Save_Dat& record) const;
    // Writes the room's own record into the archive; kinds without one write nothing.
    virtual void Save_Room(AchiveData& /*archive*/) const {}

protected:
    // Takes a level's record and copies what the rules read; state stop.
    void Init_Base(const Room_Data& record, int level, float function_efficiency, float function_time);
    // Init_Base from the saved level's record, then the saved base fields; a colony
    // never saved keeps the starting work time.
    void Init_From_Save(const Room_Save_Dat& saved, Room_name kind, bool had_save);
    void Copy_Level_Fields();
    // One delivered unit of input is used up.
    void Use_Input();
    // Publishes To_Work tasks up to the room's capacity, as the room's rules count them.
    void Ask_For_Workers(Work_Type work);
    // The work bonus of one cat for this room's kind of work.
    float Work_Bonus(Cat_Control* cat) const;
    void Leave_List(Cat_Control* cat);
    // A worker leaves: off the list, its bonuses taken back, its work cancelled; the
    // room stops when the last one is gone. False when the cat did not work here.
    bool Leave_Work(Cat_Control* cat);
    void Forget_Gone_Workers();
    // A product that found no place on the shelf is put down at the room.
    void Drop_At_Room(const Material_Data& item);
    // An unload hauler's visit: the shelf items that fit its capacity, in shelf order; a
    // task for what is left; stop once more than `cycle_places` places are free.
    bool Hand_Out_Shelf(std::vector<Material_Data>& taken, float Weight, int cycle_places);
    // Moves what fits the hauler's weight off the shelf into its list; returns how many.
    size_t Take_From_Shelf(std::vector<Material_Data>& taken, float Weight);
};
