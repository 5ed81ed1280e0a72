/*
 * Hands the colony's tasks to cats using reusable records. A record comes from Task_queue through
 * Take_Record, is reset by Fill, waits in IdleTask_pool, moves to RunTask_pool when a cat gets it,
 * and returns through Recycle when it is finished, dropped or deleted. Tasks that no cat accepts
 * are parked in Uncomplite_Task until Update_work_type_task queues them again. update() drives the
 * hand-out, with the event task first, then urgent ones, then the idle pool. A Load_Item task
 * locks its unit in Storage_Manager before the cat receives it.
 */
#include "colony/Task_Manager.h"

#include <algorithm>
#include <string>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Room.h"
#include "core/AchiveData.h"
#include "platform/log.h"

namespace {

// Compared with a squared length, so it stands for a distance of about 0.00001.
constexpr float same_point = 9.9999994e-11f;

bool Same_Point(platform::Vec3 a, platform::Vec3 b) {
    const platform::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < same_point;
}

// Without a room the point is the default vector, so tasks may be published with either end
// missing.
platform::Vec3 Inter_Point_Of(Task_Room* room) { return room ? room->Inter_Position() : platform::Vec3{}; }

std::string Item_Text(const Material_Data& item) {
    return std::string("(") + enum_name(item.material_Type) + ", " + std::to_string(item.Weight) + ", " +
           std::to_string(item.Item_Code) + ", " + std::to_string(item.enemy_type) + ")";
}

}  // namespace

// Refills by two, at a point only when the queue is empty, otherwise already at one record. With
// one record queued, a point task takes it and leaves none, while a room task first grows the
// queue to three and leaves two. records_ owns the records on the heap, so raw pointers to them
// stay valid when it grows.
Task_data* Task_Manager::Take_Record(bool at_point) {
    if (at_point ? Task_queue.empty() : Task_queue.size() <= 1) {
        for (int i = 0; i < 2; ++i) {
            records_.push_back(std::make_unique<Task_data>());
            Task_queue.push_back(records_.back().get());
        }
    }
    return Task_queue.pop_front();
}

void Task_Manager::Recycle(Task_data* task) {
    // The event pointer must not outlive its record, or it would refer to whatever task reuses
    // that record next.
    if (task == Event_Tasl_Data) {
        Event_Tasl_Data = nullptr;
        Event_Task = false;
    }
    Task_queue.push_back(task);
}

// Resets a reused record, including its item, egg code and hand-out count. Callers therefore set
// those after Fill, never before.
void Task_Manager::Fill(Task_data& task, Task_Type type, Work_Type work, Task_Room* start, Task_Room* target,
                        platform::Vec3 start_point, platform::Vec3 target_point, Complite_Action action,
                        int priority) {
    task.priority = priority;
    task.type = type;
    task.need_work_type = work;
    task.Start_Room = start;
    task.Target_Room = target;
    task.take_cat = {};
    task.Start_point = start_point;
    task.Target_point = target_point;
    // A task without an item carries the empty record, never a previous task's item:
    // rooms match and release their counts by it.
    task.material_data = Material_Data{};
    task.Egg_Code = -1;
    task.is_Complite = false;
    task.on_Run = false;
    task.ON_Back = false;
    task.event_task = false;
    task.urgent = false;
    task.Complite_Count = 0;
    task.one_of_many = false;
    task.item_level_number = 0;
    task.Complite_action = std::move(action);
    task.loose_item = {};
}

// For a task that starts at a point instead of a room. The priority is used as given, without the
// extra step that Publish adds for To_Work.
Task_data* Task_Manager::Collect_Event(Task_Type type, Work_Type work, const Material_Data& item,
                                       platform::Vec3 start_point, Complite_Action action, Task_Room* target,
                                       int priority, int level) {
    Task_data* task = Take_Record(true);
    Fill(*task, type, work, nullptr, target, start_point, Inter_Point_Of(target), std::move(action), priority);
    task->material_data = item;
    task->Egg_Code = item.Item_Code;
    task->item_level_number = level;
    IdleTask_pool.push_back(task);
    return task;
}

// Prepares a task between rooms but puts it in no pool; the caller does that once its own fields
// are set. A To_Work task gets one step more, so priority 2 becomes 3.
Task_data* Task_Manager::Publish(Task_Type type, Work_Type work, const Material_Data& item, Complite_Action action,
                                 Task_Room* start, Task_Room* target, int priority) {
    Task_data* task = Take_Record(false);
    if (type == Task_Type::To_Work) ++priority;
    Fill(*task, type, work, start, target, Inter_Point_Of(start), Inter_Point_Of(target), std::move(action),
         priority);
    task->material_data = item;
    task->Egg_Code = item.Item_Code;
    return task;
}

Task_data* Task_Manager::Collect_Event(Task_Type type, Work_Type work, const Material_Data& item,
                                       Complite_Action action, Task_Room* start, Task_Room* target, int priority) {
    Task_data* task = Publish(type, work, item, std::move(action), start, target, priority);
    IdleTask_pool.push_back(task);
    return task;
}

Task_data* Task_Manager::Collect_Event(Task_Type type, Work_Type work, Complite_Action action, Task_Room* start,
                                       Task_Room* target, int priority) {
    Task_data* task = Publish(type, work, Material_Data{}, std::move(action), start, target, priority);
    // Publish has copied the code of the empty record, so the mark for no egg is set again here.
    task->Egg_Code = -1;
    IdleTask_pool.push_back(task);
    return task;
}

Task_data* Task_Manager::Collect_Many_Event(Task_Type type, Work_Type work, const Material_Data& item,
                                            Complite_Action action, Task_Room* start, Task_Room* target,
                                            int priority, int count) {
    Task_data* task = Publish(type, work, item, std::move(action), start, target, priority);
    // The number of hand-outs still due. Serve lowers it by one for each cat that takes a copy,
    // and the task leaves the idle pool at 0.
    task->Complite_Count = count;
    IdleTask_pool.push_back(task);
    return task;
}

// Decides whether a task is the one a caller describes, since callers may hold no pointer to it.
// Unloading is told apart by its start room, loading and working by the target room, each together
// with the item kind. code_too also compares the item code, which separates single eggs of the
// same kind.
bool Task_Manager::Matches(const Task_data& task, Task_Type type, const Material_Data& item, Task_Room* start,
                           Task_Room* target, bool code_too) const {
    if (task.type != type) return false;
    switch (type) {
        case Task_Type::Unload_Item:
            return task.Start_Room == start && task.material_data.material_Type == item.material_Type;
        case Task_Type::Load_Item:
        case Task_Type::To_Work:
            return task.Target_Room == target && task.material_data.material_Type == item.material_Type &&
                   (!code_too || task.material_data.Item_Code == item.Item_Code);
        case Task_Type::Take_Item:
            // Compares positions, not rooms, because a Take_Item task may have been created from a
            // point and then has no Start_Room.
            return start && Same_Point(task.Start_point, start->Inter_Position());
        default:
            return false;
    }
}

// Raises each matching task in the three pools and returns the first one found; the action passed
// in is then dropped. With no match a new task is queued at plus + 1: a plus of 1 gives 2, or 3
// for To_Work because Publish adds its own step. To_Learn skips the search and is queued anew each
// time.
Task_data* Task_Manager::Add_Priority(Task_Type type, Work_Type work, int plus, const Material_Data& item,
                                      Complite_Action action, Task_Room* start, Task_Room* target) {
    Task_data* found = nullptr;
    if (type != Task_Type::To_Learn) {
        for (const Task_List* pool : {&IdleTask_pool, &RunTask_pool, &Uncomplite_Task})
            for (Task_data* task : *pool)
                if (Matches(*task, type, item, start, target, true)) {
                    task->priority += plus;
                    if (!found) found = task;
                }
    }
    if (found) return found;
    return Collect_Event(type, work, item, std::move(action), start, target, plus + 1);
}

Task_data* Task_Manager::Set_Event_Task(Task_Type type, Work_Type work, Task_Room* target, int priority) {
    Complite_Event_Task();  // one event task at a time: a new one replaces the old
    Task_data* task = Take_Record(false);
    if (type == Task_Type::To_Work) ++priority;
    Fill(*task, type, work, nullptr, target, platform::Vec3{}, Inter_Point_Of(target), nullptr, priority);
    task->event_task = true;
    // Goes straight to the run pool, so the idle walk never hands out the event task itself;
    // update() gives cats copies of it.
    RunTask_pool.push_back(task);
    Event_Tasl_Data = task;
    Event_Task = true;
    return task;
}

void Task_Manager::Complite_Event_Task() {
    if (!Event_Task) return;
    // No cat holds the record (each answer went out as a copy), so it can be reused.
    if (Task_data* task = Event_Tasl_Data) {
        // Taken out of the pool before Recycle, which puts the record back in the queue for reuse.
        RunTask_pool.remove(task);
        task->is_Complite = true;
        Recycle(task);
    }
    Event_Task = false;
    Event_Tasl_Data = nullptr;
}

// Adds up the units on their way to a room, by item kind and not by code. A shared task counts its
// remaining hand-outs and an ordinary one counts as 1: a shared task with 3 left and one copy
// already running give 4.
int Task_Manager::Fetches_Under_Way(const Material_Data& item, const Task_Room* target) const {
    int units = 0;
    for (const Task_List* pool : {&IdleTask_pool, &RunTask_pool, &Uncomplite_Task})
        for (const Task_data* task : *pool)
            if (task->type == Task_Type::Load_Item && task->Target_Room == target &&
                task->material_data.material_Type == item.material_Type)
                units += std::max(task->Complite_Count, 1);
    return units;
}

bool Task_Manager::Event_Place_Free() const {
    const Task_Room* room = Event_Tasl_Data ? Event_Tasl_Data->Target_Room : nullptr;
    if (!room) return false;
    // Cats at work and cats still on their way both use up a place. With 4 places, 2 workers and 1
    // running To_Work task, 3 are taken and one more cat may be called. The event task is left
    // out, but its copies count, as Fill clears their event flag.
    int taken = static_cast<int>(room->Cur_work_list.size());
    for (const Task_data* task : RunTask_pool)
        if (task->type == Task_Type::To_Work && task->Target_Room == room && !task->event_task) ++taken;
    return taken < room->Max_Worker_Count;
}

// Gives one cat its own record of a shared or event task. The copy starts with a hand-out count of
// 0, so it finishes like an ordinary task, and one_of_many makes Cancle_Task end it instead of
// queueing it again. False means the source was not taken up and its count must stay.
bool Task_Manager::Hand_Out_Copy(const Task_data& source, Cat_Control* cat) {
    Task_data* unit = Take_Record(false);
    Fill(*unit, source.type, source.need_work_type, source.Start_Room, source.Target_Room, source.Start_point,
         source.Target_point, source.Complite_action, source.priority);
    unit->material_data = source.material_data;
    unit->Egg_Code = source.Egg_Code;
    unit->one_of_many = true;
    if (!Give_Task(unit, cat)) {
        Recycle(unit);
        return false;
    }
    // Set_Task reports nothing back, so acceptance is read from the cat: it holds the record
    // either as its current task or as the one that waits.
    if (cat->Cur_Task != unit && cat->Wait_Task != unit) {
        // Refused: the unit it promised goes back to the stock.
        if (unit->type == Task_Type::Load_Item)
            if (auto* storage = Storage_Manager::Instance()) storage->Unlock_Material_type(unit->material_data);
        Recycle(unit);
        return false;
    }
    unit->on_Run = true;
    RunTask_pool.push_back(unit);
    return true;
}

Task_data* Task_Manager::single_Task_Public(Cat_Control* cat, Task_Type type, Work_Type work,
                                            Complite_Action action, Task_Room* start, Task_Room* target,
                                            int priority) {
    if (!cat) return nullptr;
    // The old work is ended before a record is taken, so the new task is not set while the cat
    // still carries the old one.
    cat->Cancle_Cur_Work(false);
    Task_data* task = Take_Record(false);
    Fill(*task, type, work, start, target, Inter_Point_Of(start), Inter_Point_Of(target), std::move(action),
         priority);
    cat->Set_Task(task);
    // Run while the cat holds it, now or after sleeping, so that finishing or dropping it
    // returns the record; a cat that refused it leaves nothing to track.
    if (cat->Cur_Task != task && cat->Wait_Task != task) {
        Recycle(task);
        return nullptr;
    }
    task->on_Run = true;
    RunTask_pool.push_back(task);
    return task;
}

void Task_Manager::Complite_Task(Task_data* task) {
    // Event mode owns its task until the breach ends: a worker's arrival does not finish it.
    if (!task || task->Complite_Count > 0 || Owned_By_Event_Mode(task)) return;
    // Marked before the action runs: if the action leads to Cancle_Task or Deleter_Task for this
    // record, they return at once.
    task->is_Complite = true;
    if (task->Complite_action) task->Complite_action(task->material_data.material_Type);
    // The record stays out of the queue while the action runs, so a task published by the action
    // cannot reuse it. Recycling only after a successful remove keeps it from being queued twice.
    if (RunTask_pool.remove(task)) Recycle(task);
}

// True only while the item exists, is not destroyed and is still listed; an item already picked up
// or taken back fails the last test.
bool Task_Manager::Item_Still_There(const Task_data& task) const {
    Abanden_Item* item = task.loose_item.get();
    if (!item || item->object().is_destroyed()) return false;
    return std::find(All_Abanden_Item.begin(), All_Abanden_Item.end(), item) != All_Abanden_Item.end();
}

void Task_Manager::Cancle_Task(Task_data* task) {
    if (!task) return;
    // A shared task gets the dropped hand-out back, for example from 2 to 3. A copy has a count of
    // 0 and is not changed.
    if (task->Complite_Count > 0) ++task->Complite_Count;
    if (task->is_Complite || task->event_task || !RunTask_pool.contains(task)) return;
    // A dropped fetch has already given the room its count back and the stock its unit;
    // queued again it would be delivered on top of the room's new request.
    // A take-item task whose item is gone would come back forever.
    // A learner's task names one cat: nobody else may take it up.
    // A cat's own share of a shared task is asked for again by whoever shared it out.
    const bool finished = task->type == Task_Type::Load_Item || task->type == Task_Type::To_Learn ||
                          task->one_of_many ||
                          (task->type == Task_Type::Take_Item && task->loose_item.address() &&
                           !Item_Still_There(*task));
    if (finished) {
        task->is_Complite = true;
        RunTask_pool.remove(task);
        Recycle(task);
        return;
    }
    // What remains can be taken up by another cat, such as unloading or a pick-up whose item still
    // lies there. ON_Back marks it as returned.
    task->on_Run = false;
    task->ON_Back = true;
    Queue_Idle(task);
}

void Task_Manager::Deleter_Task(Task_data* task) {
    if (!task || task->is_Complite || Owned_By_Event_Mode(task)) return;
    // Set before the cat is stopped, so that a Cancle_Task for this record during the stop returns
    // early instead of queueing it again.
    task->is_Complite = true;
    // Only the cat still carrying this task is stopped; one that has moved on keeps its work.
    if (Cat_Control* cat = task->take_cat.get(); cat && cat->Cur_Task == task) cat->Cancle_Cur_Work(false);
    task->on_Run = false;
    // The pool is asked for only now, after the cat has stopped. A record that is in no pool goes
    // straight to Recycle.
    if (Task_List* pool = const_cast<Task_List*>(task->pool())) pool->remove(task);
    Recycle(task);
}

// Deletes one task that fits the description, whatever its item code. The idle pool is searched
// first, so a task still waiting goes before one that a cat already carries.
void Task_Manager::Cancle_Task(Task_Type type, const Material_Data& item, Task_Room* start, Task_Room* target,
                               int /*count*/) {
    // Depends on the order of the enumerators: types placed after To_Work are ignored here.
    if (type > Task_Type::To_Work) return;
    for (const Task_List* pool : {&IdleTask_pool, &RunTask_pool, &Uncomplite_Task})
        for (Task_data* task : *pool)
            if (Matches(*task, type, item, start, target, false)) {
                Deleter_Task(task);
                // Deleting changes the list being walked, so the search must stop here.
                return;
            }
}

// Compares the item code as well, so dropping the fetch of one egg leaves fetches of other eggs
// for the same room alone.
void Task_Manager::Deleter_Fetch(const Material_Data& item, Task_Room* target) {
    for (const Task_List* pool : {&IdleTask_pool, &RunTask_pool, &Uncomplite_Task})
        for (Task_data* task : *pool)
            if (Matches(*task, Task_Type::Load_Item, item, nullptr, target, true)) {
                Deleter_Task(task);
                return;
            }
}

void Task_Manager::Update_work_type_task(Work_Type work) {
    for (Task_data* task = Uncomplite_Task.front(); task;) {
        // Read first, because queueing the task can change its link to the next one.
        Task_data* next = task->next();
        if (task->need_work_type == work) Queue_Idle(task);
        task = next;
    }
}

// The place for which a cat is chosen: the start point for 搬运, the target room's work position for
// other work. Without a target room it is the default vector.
platform::Vec3 Task_Manager::Choice_Point(const Task_data& task) const {
    if (task.need_work_type == Work_Type::搬运) return task.Start_point;
    return task.Target_Room ? task.Target_Room->Work_Position() : platform::Vec3{};
}

void Task_Manager::update() {
    if (Is_Stop) return;
    auto* game = Colony_Driver::Current();
    if (!game) return;
    // The breach's call for workers comes first while the room has a free place; the
    // cats it does not take go on with the ordinary tasks.
    if (Event_Task && Event_Tasl_Data && !Not_Work_Cat && Event_Place_Free()) {
        const Cat_Choice choice = game->Choose_Cat(Event_Tasl_Data->need_work_type, Choice_Point(*Event_Tasl_Data));
        // No idle cat at all, as opposed to none that takes this work. The flag keeps later calls
        // from walking the roster while it is set.
        if (choice.idle_count == 0) {
            Not_Work_Cat = true;
            return;
        }
        if (choice.cat) {
            platform::log_info(choice.cat->Data.Get_Cat_Name());
            Hand_Out_Copy(*Event_Tasl_Data, choice.cat);
            return;
        }
    }
    // Serve_Urgent is evaluated first, so it runs even when the idle pool is empty or Not_Work_Cat
    // is set. If it returns true, the ordinary tasks wait for a later call.
    if (Serve_Urgent() || IdleTask_pool.empty() || Not_Work_Cat) return;
    Public_idle_Task();
}

// Oldest first among the tasks some idle cat can take. A task that only busy cats
// accept waits for one of them without holding back the tasks behind it; whether
// an idle cat takes a kind of work is asked once per kind and frame.
void Task_Manager::Public_idle_Task() {
    auto* game = Colony_Driver::Current();
    if (!game) return;
    unsigned no_idle_taker = 0;  // one bit per kind of work
    for (Task_data* task = IdleTask_pool.front(); task; task = task->next()) {
        // Kind value 3 gives bit 8. The shift needs kind values below the bit width of unsigned.
        const unsigned kind = 1u << static_cast<unsigned>(task->need_work_type);
        if (no_idle_taker & kind) continue;
        // One walk over the roster answers every question the hand-out asks.
        const Cat_Choice choice = game->Choose_Cat(task->need_work_type, Choice_Point(*task));
        if (choice.idle_count == 0) {
            Not_Work_Cat = true;
            return;
        }
        // A task is served if an idle cat takes it, if no cat accepts it so that it can be parked,
        // or if its item is missing so that it can be dropped. Serving may take the task out of
        // this list, so the walk ends there.
        if (choice.cat || !choice.accepted || Out_Of_Stock(*task)) {
            Serve(task, choice.cat, choice.accepted);
            return;
        }
        no_idle_taker |= kind;
    }
}

// Concerns Load_Item only. Without a Storage_Manager nothing can be fetched, so that counts as out
// of stock.
bool Task_Manager::Out_Of_Stock(const Task_data& task) const {
    if (task.type != Task_Type::Load_Item) return false;
    const auto* storage = Storage_Manager::Instance();
    return !storage || !storage->Check_Had_Material_type(task.material_data);
}

// Settles one idle task. Stock is checked first, because handing out a fetch locks a unit; then
// shared tasks give out a copy, and others go to the cat as they are. Without a cat the task stays
// idle if someone accepts its work, and is parked otherwise.
void Task_Manager::Serve(Task_data* task, Cat_Control* cat, bool someone_accepts) {
    if (Out_Of_Stock(*task)) {
        auto* storage = Storage_Manager::Instance();
        if (task->Target_Room) task->Target_Room->Cancel_Number_Count(task->material_data);
        platform::log_info("仓库没有对应材料" + Item_Text(task->material_data));
        // Items back in stock leave the list, so it stays as short as what is missing.
        if (storage)
            std::erase_if(lacking_material, [&](const Material_Data& m) { return storage->Check_Had_Material_type(m); });
        if (std::find(lacking_material.begin(), lacking_material.end(), task->material_data) == lacking_material.end())
            lacking_material.push_back(task->material_data);
        IdleTask_pool.remove(task);
        Recycle(task);
        return;
    }
    // A task of several hand-outs gives each cat a record of its own: one shared record
    // would be recycled by the first cat done while the others still carry it.
    if (task->Complite_Count > 0 && cat) {
        // A refused copy leaves the count untouched, so the task stays idle and is offered again
        // later.
        if (!Hand_Out_Copy(*task, cat)) return;
        // With a count of 2, the first cat leaves 1 and the task stays queued; the second brings
        // it to 0 and the record is recycled.
        if (--task->Complite_Count > 0) return;
        IdleTask_pool.remove(task);
        task->is_Complite = true;
        Recycle(task);
        return;
    }
    if (Give_Task(task, cat)) {
        task->on_Run = true;
        RunTask_pool.push_back(task);
        return;
    }
    if (someone_accepts) return;  // a busy cat will take it once idle
    Uncomplite_Task.push_back(task);
}

// Chooses a cat and gives it the task, but leaves the pool and on_Run as they are; those are up to
// the caller.
bool Task_Manager::Set_Cat_Task(Task_data* task) {
    auto* game = Colony_Driver::Current();
    if (!task || !game) return false;
    return Give_Task(task, game->Get_Priority_Cat(task->need_work_type, Choice_Point(*task)));
}

// The unit is locked before the cat hears of the task, so it is promised by the time the cat sets
// out. True means the task was passed to a cat, not that the cat accepted it; Hand_Out_Copy checks
// that itself.
bool Task_Manager::Give_Task(Task_data* task, Cat_Control* cat) {
    if (!cat) return false;
    if (task->type == Task_Type::Load_Item)
        if (auto* storage = Storage_Manager::Instance()) storage->Lock_Material_type(task->material_data);
    cat->Set_Task(task);
    return true;
}

void Task_Manager::Add_Abanden_Item(Abanden_Item* item) { All_Abanden_Item.push_back(item); }

// Only takes the item off the list; destroying its object is left to the caller.
bool Task_Manager::Remove_Abanden_Item(Abanden_Item* item) {
    auto found = std::find(All_Abanden_Item.begin(), All_Abanden_Item.end(), item);
    if (found == All_Abanden_Item.end()) return false;
    All_Abanden_Item.erase(found);
    return true;
}

bool Task_Manager::Take_Back_Loose_Item(const Material_Data& item) {
    auto found = std::find_if(All_Abanden_Item.begin(), All_Abanden_Item.end(),
                              [&item](const Abanden_Item* loose) { return loose->Data == item; });
    if (found == All_Abanden_Item.end()) return false;
    Abanden_Item* loose = *found;
    // Unlisted before its tasks are deleted, so Item_Still_There already answers false for this
    // item if a cat drops its task on the way.
    All_Abanden_Item.erase(found);
    for (Task_List* pool : {&IdleTask_pool, &RunTask_pool, &Uncomplite_Task})
        for (Task_data* task : *pool)
            if (task->type == Task_Type::Take_Item && task->loose_item.address() == loose) {
                Deleter_Task(task);
                // Leaves only the inner loop, since the deletion changed that list; the remaining
                // pools are still searched.
                break;
            }
    // Destroyed last, after the tasks that refer to the item have been looked up by its address.
    loose->scene().destroy(loose->object());
    return true;
}

void Task_Manager::Write_Save(AchiveData& archive) const {
    // Replaces the saved list, so writing twice into the same archive does not double the items.
    archive.All_Abanden_list.clear();
    for (const Abanden_Item* item : All_Abanden_Item)
        archive.All_Abanden_list.push_back({item->object().position(), item->Cur_level, item->Data});
}

// Picks up the first listed item of the task's kind and code that lies within reach of the task's
// start point, not of the cat. An item exactly at the reach still counts: with a reach of 1, a
// distance of 1 is picked and 1.2 is not.
Pick_Up_Result Task_Manager::Pick_Up_Abanden_Item(const Task_data& task, std::vector<Material_Data>& carried,
                                                  float reach) {
    bool any_of_its_kind = false;
    for (Abanden_Item* item : All_Abanden_Item) {
        if (item->Data.material_Type != task.material_data.material_Type ||
            item->Data.Item_Code != task.material_data.Item_Code)
            continue;
        any_of_its_kind = true;
        if (platform::flat_distance(item->object().position(), task.Start_point) > reach) continue;
        // The record is copied before the object is destroyed. Removing from the list inside the
        // loop works only because the method returns right after.
        carried.push_back(item->Data);
        Remove_Abanden_Item(item);
        item->scene().destroy(item->object());
        return Pick_Up_Result::picked;
    }
    // Tells an item that lies elsewhere from one that is no longer there at all, so the caller can
    // treat the two differently.
    return any_of_its_kind ? Pick_Up_Result::not_within_reach : Pick_Up_Result::none_of_its_kind;
}
