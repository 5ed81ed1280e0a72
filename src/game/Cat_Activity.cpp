/*
 * Builds a cat's activity report in two passes: first a sentence from its state, then, for a cat
 * that is idle or asleep, a reason. The reasons are tried in a fixed order and the first that
 * holds is returned, so their order decides what the player reads. Everything is read afresh from
 * the cat and from the task, storage and room singletons, and nothing is kept between calls. A
 * missing singleton is tolerated: its checks are skipped or take a default.
 */
#include "game/Cat_Activity.h"

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/Enum.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"

namespace {

// A null room and a room that is not a Room_Base both read as "?", since the cast gives null for
// either.
std::string room_text(const Task_Room* room) {
    const auto* kind = dynamic_cast<const Room_Base*>(room);
    return kind ? enum_name(kind->rom_name) : "?";
}

bool accepts(const Cat_Control& cat, Work_Type work) { return cat.Get_Work_Priority(work) > 0; }

bool all_zero(const Cat_Control& cat) {
    for (const auto& [work, value] : cat.work_priority)
        if (value > 0) return false;
    return true;
}

bool waiting_task_for(const Cat_Control& cat, const Task_Manager& tasks) {
    for (const Task_data* task : tasks.IdleTask_pool)
        if (accepts(cat, task->need_work_type)) return true;
    return false;
}

// An item some room asked for and storage has none of: a dropped fetch, or a
// room that found the stock empty when it looked.
Material_type lacking_item(const Task_Manager& tasks) {
    const Storage_Manager* stock = Storage_Manager::Instance();
    // Null means no item is asked for, so it never counts as lacking; without a storage manager
    // every real item does.
    const auto lacks = [&](const Material_Data& item) {
        return item.material_Type != Material_type::Null && (!stock || !stock->Check_Had_Material_type(item));
    };
    // Dropped fetches come before room requests, and the first lacking item found is the one
    // named.
    for (const Material_Data& item : tasks.lacking_material)
        if (lacks(item)) return item.material_Type;
    if (const Room_Manager* rooms = Room_Manager::Instance())
        for (const Room_Base* room : rooms->all_room)
            if (room->Check_Load && room->Cur_Matterial_Count <= 0 && lacks(room->Need_Material_Data))
                return room->Need_Material_type;
    return Material_type::Null;
}

std::string hauling_text(const Cat_Control& cat, const Task_data& task) {
    Material_type item = task.material_data.material_Type;
    // What the cat carries wins over what the task names; the task's item serves while the cat
    // carries nothing.
    if (!cat.Contain_Material_Item.empty()) item = cat.Contain_Material_Item.front().material_Type;
    const std::string what = item == Material_type::Null ? "物品" : enum_name(item);
    if (task.type == Task_Type::Take_Item) return "捡起地上的" + what + "，送往" + room_text(task.Target_Room);
    const std::string from = room_text(task.Start_Room), to = room_text(task.Target_Room);
    return (cat.To_End ? "把" + what + "从" + from + "送往" + to : "前往" + from + "取" + what + "，送往" + to);
}

void set_doing(Cat_Activity& a, const Cat_Control& cat) {
    const Task_data* task = cat.Cur_Task;
    switch (cat.Cur_State) {
        case Cat_State_type::Idle:
            a.doing_key = "idle";
            a.doing = cat.On_Sleep_Room ? "躺在休息室里" : "正在闲逛";
            return;
        case Cat_State_type::Proter:
            a.doing_key = "hauling";
            a.doing = task ? hauling_text(cat, *task) : "正在搬运";
            return;
        case Cat_State_type::Work: {
            a.doing_key = "working";
            // A set Cur_Work_Room picks the wording for being at work; otherwise the cat is on its
            // way to the task's target, or to "?" when it has no task.
            const Task_Room* room = cat.Cur_Work_Room ? cat.Cur_Work_Room : task ? task->Target_Room : nullptr;
            a.doing = (cat.Cur_Work_Room ? "正在" : "前往") + room_text(room) + "工作";
            return;
        }
        case Cat_State_type::Sleep:
            a.doing_key = "sleeping";
            a.doing = cat.On_Sleep_Room ? "正在休息室睡觉" : "累了，前往休息室";
            return;
        case Cat_State_type::Learn: {
            a.doing_key = "learning";
            const Task_Room* room = cat.Cur_Work_Room ? cat.Cur_Work_Room : task ? task->Target_Room : nullptr;
            a.doing = (cat.Cur_Work_Room ? "正在" : "前往") + room_text(room) + "学习";
            return;
        }
    }
}

Cat_Activity& with_reason(Cat_Activity& a, Idle_Reason reason, std::string text) {
    a.reason = reason;
    a.reason_text = std::move(text);
    return a;
}

}  // namespace

Cat_Activity Describe_Cat(const Cat_Control& cat) {
    Cat_Activity a;
    set_doing(a, cat);
    // Tested before the priorities, so a cat asleep with every priority at 0 is reported as
    // resting.
    if (cat.Cur_State == Cat_State_type::Sleep || (cat.Cur_State == Cat_State_type::Idle && cat.On_Sleep_Room))
        return with_reason(a, Idle_Reason::resting, "休息中，恢复体力");
    // A busy cat leaves with reason none and an empty reason text.
    if (cat.Cur_State != Cat_State_type::Idle) return a;
    if (all_zero(cat)) return with_reason(a, Idle_Reason::all_priorities_zero, "所有工作的优先级都是0");
    if (cat.path_missing) return with_reason(a, Idle_Reason::no_path, "找不到路");
    const Task_Manager* tasks = Task_Manager::Instance();
    if (tasks && waiting_task_for(cat, *tasks)) return with_reason(a, Idle_Reason::waiting_turn, "有任务，马上就去");
    // A lacking item explains the idleness of a cat that accepts hauling; one that does not falls
    // through to no_matching_task.
    if (tasks && accepts(cat, Work_Type::搬运)) {
        if (const Material_type item = lacking_item(*tasks); item != Material_type::Null) {
            a.waiting_for = item;
            return with_reason(a, Idle_Reason::waiting_for_item, std::string("等待物品：仓库里没有") + enum_name(item));
        }
    }
    return with_reason(a, Idle_Reason::no_matching_task, "没有符合它优先级的任务");
}

const char* idle_reason_key(Idle_Reason reason) {
    switch (reason) {
        case Idle_Reason::none: return "";
        case Idle_Reason::resting: return "resting";
        case Idle_Reason::all_priorities_zero: return "all_priorities_zero";
        case Idle_Reason::no_path: return "no_path";
        case Idle_Reason::waiting_turn: return "waiting_turn";
        case Idle_Reason::waiting_for_item: return "waiting_for_item";
        case Idle_Reason::no_matching_task: return "no_matching_task";
    }
    return "";
}
