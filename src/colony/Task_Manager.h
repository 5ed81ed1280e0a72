#pragma once
// Rooms never address cats: every need becomes a task here, and once a frame the
// oldest waiting task that an idle cat can take goes to the most suitable one. The manager owns every
// task record and recycles them, so steady work allocates nothing; it also keeps
// the list of loose items on the ship, whose take-item tasks it serves.
#include <cstddef>
#include <memory>
#include <vector>

#include "colony/Task_data.h"
#include "core/SigleManger.h"

struct AchiveData;

// What a hauler finds where its take-item task starts.
enum class Pick_Up_Result { picked, not_within_reach, none_of_its_kind };

class Task_Manager : public SigleManger_Mono<Task_Manager> {
public:
    Task_List Uncomplite_Task;  // parked: no cat of the colony accepts their work
    Task_List IdleTask_pool;    // waiting for a cat, oldest first
    Task_List RunTask_pool;     // handed out, not yet finished
    Task_List Task_queue;       // free records
    std::vector<Abanden_Item*> All_Abanden_Item;
    bool Is_Stop = false;
    bool Event_Task = false;
    Task_data* Event_Tasl_Data = nullptr;
    bool Not_Work_Cat = false;
    // Items whose fetch was dropped because storage had none, once each; they
    // still count as lacking only while storage has none.
    std::vector<Material_Data> lacking_material;

    size_t IdleTask_pool_count() const { return IdleTask_pool.size(); }
    size_t RunTask_pool_count() const { return RunTask_pool.size(); }

    // An item lying at a point, to be brought to the target room.
    Task_data* Collect_Event(Task_Type type, Work_Type work, const Material_Data& item, platform::Vec3 start_point,
                             Complite_Action action, Task_Room* target, int priority, int level);
    // An item between two rooms.
    Task_data* Collect_Event(Task_Type type, Work_Type work, const Material_Data& item, Complite_Action action,
                             Task_Room* start, Task_Room* target, int priority);
    // No fixed item: workers, students, hauling whatever the start room hands over.
    Task_data* Collect_Event(Task_Type type, Work_Type work, Complite_Action action, Task_Room* start,
                             Task_Room* target, int priority);
    Task_data* Collect_Many_Event(Task_Type type, Work_Type work, const Material_Data& item, Complite_Action action,
                                  Task_Room* start, Task_Room* target, int priority, int count);
    // Raises the open task of this kind between these rooms, or publishes one.
    Task_data* Add_Priority(Task_Type type, Work_Type work, int plus, const Material_Data& item,
                            Complite_Action action, Task_Room* start, Task_Room* target);
    Task_data* Set_Event_Task(Task_Type type, Work_Type work, Task_Room* target, int priority);
    Task_data* single_Task_Public(Cat_Control* cat, Task_Type type, Work_Type work, Complite_Action action,
                                  Task_Room* start, Task_Room* target, int priority);

    void Complite_Task(Task_data* task);
    void Cancle_Task(Task_data* task);
    void Deleter_Task(Task_data* task);
    void Cancle_Task(Task_Type type, const Material_Data& item, Task_Room* start, Task_Room* target, int count);
    // Deletes the fetch of this very unit (its code too) for the target room, wherever it is.
    void Deleter_Fetch(const Material_Data& item, Task_Room* target);
    void Complite_Event_Task();
    // Units of the item on their way to the target room or still to be handed out.
    int Fetches_Under_Way(const Material_Data& item, const Task_Room* target) const;
    void Update_work_type_task(Work_Type work);
    // Marks a waiting task urgent: it goes ahead of every ordinary waiting task (after
    // the urgent ones before it), and may call a cat out of its room.
    void Hurry(Task_data* task);

    void update() override;
    void Public_idle_Task();
    bool Set_Cat_Task(Task_data* task);

    // Loose items.
    void Add_Abanden_Item(Abanden_Item* item);
    // Takes the item off the list; false when it was not listed.
    bool Remove_Abanden_Item(Abanden_Item* item);
    // Takes a loose unit equal to `item` off the floor with its take-item task; false when none lies there.
    bool Take_Back_Loose_Item(const Material_Data& item);
    // The take-item end of a task: the first loose item of the task's kind and code
    // lying within `reach` of its start is taken off the floor into `carried`.
    Pick_Up_Result Pick_Up_Abanden_Item(const Task_data& task, std::vector<Material_Data>& carried, float reach);
    // The loose items, where they lie, for the save.
    void Write_Save(AchiveData& archive) const;
    // A fresh or recycled record in no pool, for callers that place it themselves.
    Task_data* New_Task_Record() { return Take_Record(false); }
    // Every record ever made, in use or free; for tests and the benchmark.
    size_t record_count() const { return records_.size(); }

private:
    Task_data* Take_Record(bool at_point);
    void Recycle(Task_data* task);
    // Back into the idle pool: an urgent task after the urgent ones, any other at the end.
    void Queue_Idle(Task_data* task);
    // Hands out the urgent task at the front of the pool; false when there is none or
    // no cat, idle or working, can take it now.
    bool Serve_Urgent();
    void Fill(Task_data& task, Task_Type type, Work_Type work, Task_Room* start, Task_Room* target,
              platform::Vec3 start_point, platform::Vec3 target_point, Complite_Action action, int priority);
    Task_data* Publish(Task_Type type, Work_Type work, const Material_Data& item, Complite_Action action,
                       Task_Room* start, Task_Room* target, int priority);
    bool Give_Task(Task_data* task, Cat_Control* cat);
    // A record of its own for the cat, copied from a task several cats answer.
    bool Hand_Out_Copy(const Task_data& source, Cat_Control* cat);
    // The event room has a place for one more worker, counting those on their way.
    bool Event_Place_Free() const;
    bool Owned_By_Event_Mode(const Task_data* task) const { return Event_Task && task == Event_Tasl_Data; }
    void Serve(Task_data* task, Cat_Control* cat, bool someone_accepts);
    // A fetch whose unit storage no longer holds.
    bool Out_Of_Stock(const Task_data& task) const;
    bool Matches(const Task_data& task, Task_Type type, const Material_Data& item, Task_Room* start,
                 Task_Room* target, bool code_too) const;
    bool Item_Still_There(const Task_data& task) const;
    platform::Vec3 Choice_Point(const Task_data& task) const;

    std::vector<std::unique_ptr<Task_data>> records_;
};
