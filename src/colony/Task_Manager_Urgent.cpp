// Urgent tasks: the few that cannot wait their turn behind the colony's hauling, as
// the bridge's fuel while the ship flies. They wait at the front of the idle pool,
// and when every cat that could take one is busy, a cat at work in a room, or one
// still walking empty-handed to an ordinary pick-up, leaves that for it: a room idles
// a while or a fetch is asked for again, where the ship would strand.
#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "colony/Task_Manager.h"

namespace {

bool Can_Be_Called_Away(const Cat_Control& cat) {
    if (cat.power <= Cat_Control::sleep_power) return false;
    if (cat.Cur_State == Cat_State_type::Work) return cat.Cur_Work_Room != nullptr;
    return cat.Cur_State == Cat_State_type::Proter && cat.To_Start && cat.Contain_Material_Item.empty() &&
           cat.Cur_Task && !cat.Cur_Task->urgent;
}

// Of the cats that can be called away, the one with the highest priority for the
// work, then the nearest; the roster order breaks ties.
Cat_Control* Cat_To_Call(const std::vector<Cat_Control*>& roster, Work_Type work, platform::Vec3 point) {
    Cat_Control* best = nullptr;
    int best_priority = 0;
    float best_distance = 0;
    for (Cat_Control* cat : roster) {
        const int priority = cat->Get_Work_Priority(work);
        if (priority <= 0 || !Can_Be_Called_Away(*cat)) continue;
        const float distance = platform::flat_distance(cat->object().position(), point);
        if (!best || priority > best_priority || (priority == best_priority && distance < best_distance)) {
            best = cat;
            best_priority = priority;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace

void Task_Manager::Hurry(Task_data* task) {
    if (!task || task->urgent) return;
    task->urgent = true;
    if (IdleTask_pool.contains(task)) Queue_Idle(task);
}

void Task_Manager::Queue_Idle(Task_data* task) {
    if (!task->urgent) return IdleTask_pool.push_back(task);
    Task_data* first_ordinary = IdleTask_pool.front();
    while (first_ordinary && (first_ordinary->urgent || first_ordinary == task)) first_ordinary = first_ordinary->next();
    IdleTask_pool.insert_before(first_ordinary, task);
}

bool Task_Manager::Serve_Urgent() {
    Task_data* task = IdleTask_pool.front();
    auto* game = Colony_Driver::Current();
    if (!task || !task->urgent || !game) return false;
    const platform::Vec3 point = Choice_Point(*task);
    const Cat_Choice choice = game->Choose_Cat(task->need_work_type, point);
    if (choice.cat || !choice.accepted || Out_Of_Stock(*task)) {
        Serve(task, choice.cat, choice.accepted);
        return true;
    }
    Cat_Control* cat = Cat_To_Call(game->Roster(), task->need_work_type, point);
    if (!cat) return false;
    cat->Cancle_Cur_Work(false);
    Serve(task, cat, true);
    return true;
}
