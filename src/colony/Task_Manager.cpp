#include "colony/Task_Manager.h"

#include <algorithm>

#include "colony/Cat_Control.h"

namespace {
bool take_out(std::vector<Task_data*>& pool, Task_data* task) {
    auto found = std::find(pool.begin(), pool.end(), task);
    if (found == pool.end()) return false;
    pool.erase(found);
    return true;
}
}  // namespace

Task_data* Task_Manager::New_Task_Record() {
    if (Task_queue.empty()) {
        records_.push_back(std::make_unique<Task_data>());
        return records_.back().get();
    }
    Task_data* task = Task_queue.front();
    Task_queue.pop_front();
    *task = Task_data{};
    return task;
}

void Task_Manager::Complite_Task(Task_data* task) {
    if (!task || task->Complite_Count > 0) return;
    task->is_Complite = true;
    if (task->Complite_action) task->Complite_action(task->material_data.material_Type);
    if (take_out(RunTask_pool, task)) Task_queue.push_back(task);
}

void Task_Manager::Cancle_Task(Task_data* task) {
    if (!task) return;
    if (task->Complite_Count > 0) ++task->Complite_Count;
    if (task->is_Complite || task->event_task) return;
    if (!take_out(RunTask_pool, task)) return;
    task->on_Run = false;
    task->ON_Back = true;
    IdleTask_pool.push_back(task);
}

void Task_Manager::Deleter_Task(Task_data* task) {
    if (!task || task->is_Complite) return;
    task->is_Complite = true;
    // The cat's own call back into the board finds the task finished.
    if (task->take_cat) task->take_cat->Cancle_Cur_Work(false);
    if (take_out(RunTask_pool, task)) task->on_Run = false;
    else take_out(IdleTask_pool, task);
    Task_queue.push_back(task);
}

void Task_Manager::Update_work_type_task(Work_Type work) {
    for (auto it = Uncomplite_Task.begin(); it != Uncomplite_Task.end();) {
        if ((*it)->need_work_type == work) {
            IdleTask_pool.push_back(*it);
            it = Uncomplite_Task.erase(it);
        } else {
            ++it;
        }
    }
}
