// The cat's tasks: taking one, hauling, working, learning, and dropping it.
#include <sstream>

#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"
#include "colony/Node_Manager.h"
#include "colony/Room_Finder.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Task_Room.h"
#include "genetics/Cat_Modle.h"
#include "platform/log.h"

namespace {

using platform::Vec3;

// Formats a point as "(x, y, z)" for the log.
std::string point_text(Vec3 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

// A missing node gives a default Vec3, so callers can plan a path without testing the room's
// points first.
Vec3 point_of(const platform::Game_Object* node) { return node ? node->position() : Vec3{}; }

// The result can be null, so each caller tests it before use.
Task_Manager* tasks() { return Task_Manager::Instance(); }

}  // namespace

// Returns true only when the cat starts the task now. False covers both a refusal and a task
// parked in Wait_Task, so the caller must not read it as "this cat will not do it". Starting needs
// an idle, initialised cat; the task type then decides the first destination, the state and the
// work type.
bool Cat_Control::Set_Task(Task_data* task) {
    if (!task) return false;
    if (Cur_State == Cat_State_type::Idle && is_inite) {
        // An idle cat may still be in the rest room, hidden. It is shown again and signed out
        // before it sets off.
        if (On_Sleep_Room) {
            On_Sleep_Room = false;
            Set_Look_Hidden(false);
            if (auto* rooms = Room_Finder::Current()) rooms->Leave_Rest_Room(this);
        }
        // Cat and task refer to each other from here on; the step methods work from Cur_Task and
        // Finish_Task or Cancle_Cur_Work drops it.
        Cur_Task = task;
        task->Set_Take_Cat(this);
        Task_Room* target = task->Target_Room;
        switch (task->type) {
            case Task_Type::Take_Item:
                Path_To(task->Start_point, task->item_level_number);
                Change_State(Cat_State_type::Proter);
                Cur_work_type = Work_Type::搬运;
                break;
            case Task_Type::To_Work:
                // Without a target room the walk is planned to the default point on level 1.
                // Work_Step then finds no room and gives the task back.
                Path_To(point_of(target ? target->Work_Point : nullptr), target ? target->Cur_level_number : 1);
                Change_State(Cat_State_type::Work);
                Cur_work_type = task->need_work_type;
                break;
            case Task_Type::To_Learn:
                Path_To(point_of(target ? target->Work_Point : nullptr), target ? target->Cur_level_number : 1);
                Change_State(Cat_State_type::Learn);
                break;
            case Task_Type::Unload_Item:
            case Task_Type::Load_Item: {
                const int start_level = task->Start_Room ? task->Start_Room->Cur_level_number : 1;
                // A failed path is logged but the task still starts. If Cur_Path is empty, the
                // next Proter_Step returns a Load_Item task, and Unload_Item_Step does so for its
                // own type once it knows there is output to fetch.
                if (!Path_To(task->Start_point, start_level))
                    platform::log_error("transform.position:" + point_text(object().position()) +
                                        ", Cur_Task.Start_point:" + point_text(task->Start_point) +
                                        ",Cur_level_number:" + std::to_string(Cur_level_number) +
                                        ",Cur_Task.Start_Room.Cur_level_number:" + std::to_string(start_level));
                Change_State(Cat_State_type::Proter);
                Cur_work_type = Work_Type::搬运;
                break;
            }
        }
        // To_Start marks the walk to the first place, To_End the loaded walk to the target room.
        // They are not set together; both false means the cat has arrived at its work or has no
        // task.
        To_Start = true;
        To_End = false;
        return true;
    }
    // A busy cat with power above sleep_power refuses outright. A sleeping cat, or one whose power
    // is at or below sleep_power, keeps the task in Wait_Task, which holds a single task.
    if (Cur_State != Cat_State_type::Sleep && power > sleep_power) return false;
    platform::log_info("set_wait_task");
    Wait_Task = task;
    return false;
}

// Cur_Task is cleared before the board is told and the state changes, so code reached from those
// calls finds the cat without a task. The local pointer keeps the task for Complite_Task.
void Cat_Control::Finish_Task() {
    To_Start = false;
    To_End = false;
    Task_data* task = Cur_Task;
    Cur_Task = nullptr;
    if (auto* t = tasks()) t->Complite_Task(task);
    Cur_work_type = Work_Type::Null;
    Change_State(Cat_State_type::Idle);
}

// Advances a hauling task by one step. The order matters: the task is checked, power is spent, the
// state is checked again, and only then is the task's type read.
void Cat_Control::Proter_Step() {
    if (!Cur_Task) {
        Cancle_Cur_Work(false);
        return;
    }
    // Power is spent only on the loaded leg; the walk to the pickup costs nothing here.
    if (To_End) Consume_work_Power();
    if (Cur_State != Cat_State_type::Proter || !Cur_Task) return;  // fell asleep
    // Without a walk there is no way to the task's place: give it back rather than stand still.
    if (Cur_Path.empty() && (To_Start || To_End) && Cur_Task->type != Task_Type::Unload_Item) {
        // Unload_Item is left out of this test because its own step first finishes the task when
        // the room has no output waiting, and only then looks at the path.
        Cancle_Cur_Work(false);
        return;
    }
    switch (Cur_Task->type) {
        case Task_Type::Take_Item: Take_Item_Step(); break;
        case Task_Type::Load_Item: Load_Item_Step(); break;
        case Task_Type::Unload_Item: Unload_Item_Step(); break;
        default: break;
    }
}

// Walks to the loose item, takes it, then carries it to the target room. Each call moves one step,
// and the leg changes only when Move_Action reports arrived.
void Cat_Control::Take_Item_Step() {
    Task_data* task = Cur_Task;
    if (To_Start) {
        const Walk walk = Move_Action(false);
        if (walk == Walk::reached_point && Cur_Path.size() == 2) {
            // The item's place is in plain view: skip the waypoint before it.
            auto* nodes = Node_Manager::Instance();
            if (nodes && nodes->Ray_Attach_node(object().position(), Cur_Path.back())) Cur_Path.erase(Cur_Path.begin());
        }
        if (walk != Walk::arrived) return;
        Task_Room* target = task->Target_Room;
        // The onward path is planned from the pickup place before the outcome is known. If the
        // item is gone, Cancle_Cur_Work clears this path again.
        Path_To(point_of(target ? target->inter_Point : nullptr), target ? target->Cur_level_number : 1);
        auto* board = tasks();
        const Pick_Up_Result found = board ? board->Pick_Up_Abanden_Item(*task, Contain_Material_Item, arrive_distance)
                                           : Pick_Up_Result::none_of_its_kind;
        // Without a task board the result also counts as none_of_its_kind. Only that result gives
        // the task back; not_within_reach is logged and the cat goes on to the target room.
        if (found == Pick_Up_Result::none_of_its_kind) {
            Cancle_Cur_Work(false);
            return;
        }
        if (found == Pick_Up_Result::not_within_reach) platform::log_info("未找到物品");
        Show_Proter_item(task->material_data);
        To_Start = false;
        To_End = true;
        return;
    }
    if (Move_Action(false) != Walk::arrived) return;
    Hand_In_Load(*task);
}

// A load the room refuses lies where the cat stands rather than being lost.
void Cat_Control::Hand_In_Load(Task_data& task) {
    task.Hand_In(Contain_Material_Item, Intake::whole_load, {object().position(), Cur_level_number});
    Empty_Arms_And_Finish();
}

// Hide_Proter_item resets had_Item and the list is emptied before Finish_Task, so a cancel
// arriving later has no load to drop on the floor a second time.
void Cat_Control::Empty_Arms_And_Finish() {
    Hide_Proter_item();
    Contain_Material_Item.clear();
    Finish_Task();
}

// Fetches one unit from the start room and brings it to the target room. Both legs share the walk
// at the top; To_Start tells which arrival this is.
void Cat_Control::Load_Item_Step() {
    Task_data* task = Cur_Task;
    if (Move_Action(false) != Walk::arrived) return;
    if (To_Start) {
        Task_Room* target = task->Target_Room;
        Path_To(point_of(target ? target->inter_Point : nullptr), target ? target->Cur_level_number : 1);
        task->Start_Room_Inter();
        // From here the unit is in the arms: a cancel drops it on the floor instead of unlocking
        // it in the stock, which Cancle_Cur_Work decides by To_Start and this list.
        Contain_Material_Item.push_back(task->material_data);
        Show_Proter_item(task->material_data);
        To_Start = false;
        To_End = true;
        return;
    }
    task->Target_Room_Exter(this);  // the fetched unit, refused or not, leaves the arms
    Empty_Arms_And_Finish();
}

// Fetches finished output from the start room and hands it in at the target room. Both legs test
// the path here, because Proter_Step leaves this type out of its own test.
void Cat_Control::Unload_Item_Step() {
    Task_data* task = Cur_Task;
    if (To_Start) {
        Task_Room* start = task->Start_Room;
        // Asked again on every step of the walk, since the output may be gone before the cat gets
        // there. The task then counts as finished, not cancelled.
        if (!start || !start->Output_Waiting()) {
            Finish_Task();  // nothing to carry
            return;
        }
        if (Cur_Path.empty()) {
            Cancle_Cur_Work(false);
            return;
        }
        if (Move_Action(false) != Walk::arrived) return;
        Task_Room* target = task->Target_Room;
        Path_To(point_of(target ? target->inter_Point : nullptr), target ? target->Cur_level_number : 1);
        // Take_Weight is passed along with the list to fill. A false result is only logged;
        // whether the cat goes on is decided by what is in its arms afterwards.
        if (!start->Exter_Action(Contain_Material_Item, Take_Weight)) platform::log_error("卸货失败");
        // A room that handed out nothing leaves nothing to carry.
        if (Contain_Material_Item.empty()) {
            Finish_Task();
            return;
        }
        // The icon shows the first item of the load only. front() needs the empty test above.
        Show_Proter_item(Contain_Material_Item.front());
        To_Start = false;
        To_End = true;
        return;
    }
    if (Cur_Path.empty()) {
        Cancle_Cur_Work(false);
        return;
    }
    if (Move_Action(false) != Walk::arrived) return;
    Hand_In_Load(*task);
}

// While To_Start is set the cat walks to the room; afterwards each step just spends power on the
// work.
void Cat_Control::Work_Step() {
    if (!To_Start) {
        Consume_work_Power();
        return;
    }
    Task_Room* room = Cur_Task ? Cur_Task->Target_Room : nullptr;
    if (!room) {
        Cancle_Cur_Work(false);
        return;
    }
    // Checked on each step, because other cats can fill the room during the walk. With
    // Max_Worker_Count 2 and two cats in Cur_work_list, a third turns back. Its task is deleted,
    // not handed out again, as the room takes nobody.
    if (room->Cur_Room_state == Room_state_type::error_state ||
        static_cast<int>(room->Cur_work_list.size()) >= room->Max_Worker_Count) {
        platform::log_info(room->object().name + ",已结束招工");
        Cancle_Cur_Work(true);
        return;
    }
    if (Cur_Path.empty()) {
        Cancle_Cur_Work(false);
        return;
    }
    if (Move_Action(false) != Walk::arrived) return;
    Task_data* task = Cur_Task;
    task->Target_Room_Exter(this);
    // The cat is now held by Cur_Work_Room and no longer by the task. Cancle_Cur_Work uses this
    // pointer to sign it out, and with both flags false it leaves need_work_task alone.
    Cur_Work_Room = room;
    To_Start = false;
    To_End = false;
    Cur_Task = nullptr;
    if (auto* t = tasks()) t->Complite_Task(task);
    Set_anim("work", 0.1f, 0);
}

// Handles only the walk to the lesson; after arrival it returns at once.
void Cat_Control::Learn_Step() {
    if (!To_Start) return;
    Task_Room* room = Cur_Task ? Cur_Task->Target_Room : nullptr;
    if (!room || Cur_Path.empty()) {
        Cancle_Cur_Work(false);
        return;
    }
    if (Move_Action(false) != Walk::arrived) return;
    Cur_Task->Target_Room_Exter(this);
    // Lets Cancle_Cur_Work sign the cat out of the room when the lesson is broken off.
    Cur_Work_Room = room;
    To_Start = false;
    To_End = false;
    if (auto* t = tasks()) t->Complite_Task(Cur_Task);
    Set_anim("idle", 0.1f, 0);
}

// Drops whatever the cat is doing, by state: it leaves the room, puts down its load and takes back
// its counts. With delete_task true the task is deleted, otherwise it goes back to the board
// through Cancle_Task.
void Cat_Control::Cancle_Cur_Work(bool delete_task) {
    platform::log_info("Cancle_Cur_Work");
    // Changing state, leaving a room or telling the board may lead back here. The flag makes such
    // a nested call return, so counts and items are not given back twice.
    if (cancle) return;
    cancle = true;
    switch (Cur_State) {
        case Cat_State_type::Idle:
        case Cat_State_type::Sleep: break;
        case Cat_State_type::Work: {
            Change_State(Cat_State_type::Idle);
            if (Task_Room* room = Cur_Work_Room) {
                // Cleared before the call, so that code reached from Level_Work_Cat no longer
                // finds the cat tied to the room.
                Cur_Work_Room = nullptr;
                room->Level_Work_Cat(this);
            }
            // Only a cat still on its way gives up its share of need_work_task. Once it has
            // arrived, Work_Step has cleared both flags and Cur_Task.
            if ((To_Start || To_End) && Cur_Task && Cur_Task->Target_Room) Cur_Task->Target_Room->need_work_task -= 1;
            break;
        }
        case Cat_State_type::Proter:
            // A fetch given up before the pickup hands its promised unit back to the stock.
            if (Cur_Task && Cur_Task->type == Task_Type::Load_Item && To_Start && Contain_Material_Item.empty())
                if (auto* stock = Storage_Manager::Instance()) stock->Unlock_Material_type(Cur_Task->material_data);
            Change_State(Cat_State_type::Idle);
            if (had_Item) {
                // Spawns the items from Contain_Material_Item, so the list may be cleared only
                // after it.
                abanden_Proter_Item();
                Contain_Material_Item.clear();
                if (auto* t = tasks()) t->Complite_Task(Cur_Task);
            }
            if (Cur_Task && Cur_Task->Target_Room) Cur_Task->Target_Room->Cancel_Number_Count(Cur_Task->material_data);
            break;
        case Cat_State_type::Learn:
            if (Task_Room* room = Cur_Work_Room) {
                Cur_Work_Room = nullptr;
                room->Level_Work_Cat(this);
            }
            Change_State(Cat_State_type::Idle);
            break;
    }
    To_Start = false;
    To_End = false;
    // A cat in Sleep keeps its path; in any other state the walk ends here.
    if (Cur_State != Cat_State_type::Sleep) Cur_Path.clear();
    Cur_work_type = Work_Type::Null;
    if (Task_data* task = Cur_Task) {
        Cur_Task = nullptr;
        if (auto* t = tasks()) {
            if (delete_task) t->Deleter_Task(task);
            else t->Cancle_Task(task);
        }
    }
    // Released last, so that the calls to the board above are still covered by the guard.
    cancle = false;
}

// Sets had_Item, which makes a later cancel drop the load. Skin_Modle must already be set; without
// a stock the icon stays blank.
void Cat_Control::Show_Proter_item(const Material_Data& item) {
    had_Item = true;
    Cur_proter_item = item.material_Type;
    auto* stock = Storage_Manager::Instance();
    Skin_Modle->Proter_icon->sprite = stock ? stock->Get_Material_sprite(item) : platform::no_sprite;
}

void Cat_Control::Hide_Proter_item() {
    had_Item = false;
    Cur_proter_item = Material_type::Null;
    Skin_Modle->Proter_icon->sprite = platform::no_sprite;
}

// Puts each carried item on the floor at the cat's place and deck. Contain_Material_Item is left
// as it is for the caller to clear, while had_Item is reset, so a second call spawns nothing.
void Cat_Control::abanden_Proter_Item() {
    if (had_Item)
        if (auto* driver = Colony_Driver::Current())
            for (const auto& item : Contain_Material_Item)
                driver->Spawn_abanden_Item(item, object().position(), Cur_level_number);
    Hide_Proter_item();
}
