#pragma once
// The colony's work board. This declares the part the cat agent reports to: a
// finished task is recycled, a dropped one goes back to waiting, a deleted one is
// withdrawn, and parked tasks come back when a cat's priority for their work
// changes. Publishing and the hand-out to cats belong here too.
#include <deque>
#include <memory>
#include <vector>

#include "colony/Task_data.h"
#include "core/SigleManger.h"

class Abanden_Item;

class Task_Manager : public SigleManger_Mono<Task_Manager> {
public:
    std::vector<Task_data*> Uncomplite_Task;
    std::vector<Task_data*> IdleTask_pool;
    std::vector<Task_data*> RunTask_pool;
    std::deque<Task_data*> Task_queue;
    std::vector<Abanden_Item*> All_Abanden_Item;
    bool Is_Stop = false;
    bool Event_Task = false;
    Task_data* Event_Tasl_Data = nullptr;
    bool Not_Work_Cat = false;

    int IdleTask_pool_count() const { return static_cast<int>(IdleTask_pool.size()); }
    int RunTask_pool_count() const { return static_cast<int>(RunTask_pool.size()); }

    void Complite_Task(Task_data* task);
    void Cancle_Task(Task_data* task);
    void Deleter_Task(Task_data* task);
    void Update_work_type_task(Work_Type work);

    // A fresh or recycled record; the manager owns every record it hands out.
    Task_data* New_Task_Record();

private:
    std::vector<std::unique_ptr<Task_data>> records_;
};
