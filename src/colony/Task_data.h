#pragma once
// One unit of work a room (or a loose item) asks of the colony. Records are plain
// objects owned and recycled by Task_Manager; rooms and cats only hold them while
// the task is open. Each record carries the links of the one pool it sits in, so
// moving a task between pools, or taking it out of the middle of one, never walks
// the pool.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "colony/Task_Type.h"
#include "core/Material_Data.h"
#include "core/Work_Type.h"
#include "platform/handle.h"
#include "platform/math.h"

class Task_Room;
class Cat_Control;
class Abanden_Item;
class Task_List;

using Complite_Action = std::function<void(Material_type)>;

// How the target room takes a delivery in: the task's one fetched unit, or the
// hauler's whole load. Rooms answer the two differently.
enum class Intake { one_unit, whole_load };

// Where a delivery the room refuses is put down.
struct Drop_Place {
    platform::Vec3 point;
    int level = 1;
};

class Task_data {
public:
    int priority = 0;
    Task_Type type = Task_Type::Unload_Item;
    Work_Type need_work_type = Work_Type::Null;
    Task_Room* Start_Room = nullptr;  // rooms live as long as the colony scene
    Task_Room* Target_Room = nullptr;
    platform::Handle<Cat_Control> take_cat;  // cats may die while a task remembers them
    platform::Vec3 Start_point;
    platform::Vec3 Target_point;
    Material_Data material_data;
    int64_t Egg_Code = -1;
    bool is_Complite = false;
    bool on_Run = false;
    bool ON_Back = false;
    bool event_task = false;
    // Served before every ordinary waiting task, and calls a worker out of its room
    // when no idle cat can take it: the bridge's fuel while the ship flies.
    bool urgent = false;
    int Complite_Count = 0;
    // A cat's own record of a task several cats answer: given up, it is not queued again.
    bool one_of_many = false;
    int item_level_number = 0;
    Complite_Action Complite_action;
    // The loose item a Take_Item task was published for, so that a task whose item
    // is gone can be recognised without walking every loose item.
    platform::Handle<Abanden_Item> loose_item;

    // The cat arrives at the start: picks the loose item up, or takes the unit out of the start room.
    void Start_Room_Inter();
    // The cat arrives at the target: joins the room, or hands the fetched unit in.
    // False when the room refused the unit; it then lies at the room as a loose item.
    bool Target_Room_Exter(Cat_Control* cat);
    // Every hauler's delivery to the target room goes through here. Accepted, it
    // plays the placing sound; refused, the items lie at `refused_at` rather than
    // being lost. True when accepted.
    bool Hand_In(const std::vector<Material_Data>& items, Intake intake, Drop_Place refused_at);
    void Set_Take_Cat(Cat_Control* cat);

    // The pool holding the task, or none (in a cat's hands, or dropped).
    const Task_List* pool() const { return pool_; }
    // The next task of the same pool.
    Task_data* next() const { return next_; }

private:
    friend class Task_List;
    Task_data* prev_ = nullptr;
    Task_data* next_ = nullptr;
    Task_List* pool_ = nullptr;
};

// An ordered pool of tasks linked through the records themselves: append, take the
// front and remove any member in constant time, walk in order.
class Task_List {
public:
    Task_List() = default;
    Task_List(const Task_List&) = delete;
    Task_List& operator=(const Task_List&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Task_data* front() const { return head_; }
    bool contains(const Task_data* task) const { return task && task->pool_ == this; }

    void push_back(Task_data* task);
    // Puts the task just before `at`, a member of this pool; at the end when `at` is null.
    void insert_before(Task_data* at, Task_data* task);
    Task_data* pop_front();
    // False when the task is not in this pool.
    bool remove(Task_data* task);

    class iterator {
    public:
        explicit iterator(Task_data* at) : at_(at) {}
        Task_data* operator*() const { return at_; }
        iterator& operator++() {
            at_ = at_->next_;
            return *this;
        }
        friend bool operator==(iterator, iterator) = default;

    private:
        Task_data* at_;
    };
    iterator begin() const { return iterator(head_); }
    iterator end() const { return iterator(nullptr); }

    // The pool in order, as a plain list: its members compared with an expected list.
    friend bool operator==(const Task_List& pool, const std::vector<Task_data*>& list) {
        if (pool.size() != list.size()) return false;
        size_t i = 0;
        for (Task_data* task : pool)
            if (task != list[i++]) return false;
        return true;
    }

private:
    Task_data* head_ = nullptr;
    Task_data* tail_ = nullptr;
    size_t size_ = 0;
};
