/*
 * Links tasks into pools through pointers stored in the records, and carries out the two ends of a
 * task. A record sits in at most one pool, so adding it to a pool first takes it out of its old
 * one. At the start a unit leaves the floor or the start room; at the target it goes through
 * Hand_In, which puts refused goods down as loose items.
 */
#include "colony/Task_data.h"

#include "audio/Audio_Manager.h"
#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "colony/Task_Manager.h"
#include "colony/Task_Room.h"
#include "platform/log.h"

void Task_List::push_back(Task_data* task) {
    // Unlinking comes first because it clears pool_ and may move tail_; pushing a member of this
    // same pool therefore moves it to the end.
    if (task->pool_) task->pool_->remove(task);
    task->pool_ = this;
    task->prev_ = tail_;
    task->next_ = nullptr;
    if (tail_)
        tail_->next_ = task;
    else
        head_ = task;
    tail_ = task;
    ++size_;
}

void Task_List::insert_before(Task_data* at, Task_data* task) {
    // Without this, unlinking the task would also unlink its own anchor.
    if (at == task) return;
    if (!contains(at)) return push_back(task);
    if (task->pool_) task->pool_->remove(task);
    task->pool_ = this;
    task->next_ = at;
    // Read after the unlinking above, since the task itself may have stood just before `at`.
    task->prev_ = at->prev_;
    if (at->prev_)
        at->prev_->next_ = task;
    else
        head_ = task;
    at->prev_ = task;
    ++size_;
}

Task_data* Task_List::pop_front() {
    Task_data* task = head_;
    if (task) remove(task);
    return task;
}

bool Task_List::remove(Task_data* task) {
    // pool_ settles membership without a walk; a null or foreign task leaves all links untouched.
    if (!contains(task)) return false;
    if (task->prev_)
        task->prev_->next_ = task->next_;
    else
        head_ = task->next_;
    if (task->next_)
        task->next_->prev_ = task->prev_;
    else
        tail_ = task->prev_;
    task->prev_ = task->next_ = nullptr;
    task->pool_ = nullptr;
    --size_;
    return true;
}

void Task_data::Start_Room_Inter() {
    if (type == Task_Type::Take_Item) {
        // Taken off the floor by the one pick-up rule; nobody carries it.
        std::vector<Material_Data> taken;
        if (auto* manager = Task_Manager::Instance())
            manager->Pick_Up_Abanden_Item(*this, taken, Cat_Control::arrive_distance);
    } else if (type == Task_Type::Load_Item) {
        if (Start_Room) Start_Room->Exter_Action(material_data);
    }
}

bool Task_data::Target_Room_Exter(Cat_Control* cat) {
    Task_Room* target = Target_Room;
    if (!target) return true;
    switch (type) {
        case Task_Type::To_Work:
        case Task_Type::To_Learn:
            target->Join_Action(cat);
            return true;
        case Task_Type::Load_Item:
        case Task_Type::Take_Item:
            return Hand_In({material_data}, Intake::one_unit, {target->Inter_Position(), target->Cur_level_number});
        default:
            return true;
    }
}

bool Task_data::Hand_In(const std::vector<Material_Data>& items, Intake intake, Drop_Place refused_at) {
    Task_Room* target = Target_Room;
    // A missing target counts as a refusal. one_unit offers only the first item, and an empty list
    // is then refused with nothing to put down.
    const bool accepted = target && (intake == Intake::whole_load ? target->Inter_Action(items)
                                                                  : !items.empty() && target->Inter_Action(items.front()));
    if (accepted) {
        Audio_Manager::Play(Audio_Type::角色, "角色_物品放置");
        return true;
    }
    if (auto* driver = Colony_Driver::Current())
        for (const Material_Data& item : items) driver->Spawn_abanden_Item(item, refused_at.point, refused_at.level);
    return false;
}

void Task_data::Set_Take_Cat(Cat_Control* cat) {
    take_cat = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>();
}
