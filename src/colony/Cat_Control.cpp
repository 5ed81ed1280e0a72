/*
 * Runs a cat's body, movement, rest, priorities and illness. awake builds the look and the power
 * bar, Inite_Action then fills in the stats from an egg, and until that is done update does
 * nothing. Each frame update runs the step of the current state. Path_To fills Cur_Path and
 * Move_Action uses it up point by point, while Update_Recover changes the power and can switch the
 * cat to sleep from whatever it is doing. Speed and the other cached values must be refreshed
 * after Data changes.
 */
#include "colony/Cat_Control.h"

#include <algorithm>

#include "art/cat_art.h"
#include "colony/Colony_Driver.h"
#include "colony/Node_Manager.h"
#include "colony/Room_Finder.h"
#include "colony/Task_Manager.h"
#include "colony/Task_Room.h"
#include "core/Draw_Layers.h"
#include "core/Egg_Base.h"
#include "core/EventManager.h"
#include "genetics/Cat_Modle.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"

namespace {

using platform::Vec3;

constexpr float cat_radius = 0.2f;
// Above the floor, clear of the tallest ears.
constexpr float power_bar_height = 1.25f;

// Ship cats meet only zones. A solid shape on a layer of its own leaves the zones
// to look for the cats, instead of every cat looking for every other cat that
// stands on the same waypoint; without a body it pushes nothing.
int colony_cat_layer() {
    // Set up at the first call and kept, so later cats share the layer instead of registering it
    // again.
    static const int layer = [] {
        auto& layers = platform::physics_layers();
        const int cats = layers.add("Colony_Cat");
        for (const char* other : {"Colony_Cat", "Obstacle", "Character"}) layers.set_collides(cats, layers.index_of(other), false);
        return cats;
    }();
    return layer;
}

// The look's three clips; the drawing poses the parts from their time.
std::vector<platform::Animation_State> cat_clips() {
    return {{"idle", 1.2f, true, {}}, {"walk", 0.6f, true, {}}, {"work", 0.8f, true, {}}};
}

Task_Room* rest_room() {
    const Room_Finder* rooms = Room_Finder::Current();
    return rooms ? rooms->Rest_Room() : nullptr;
}

// Without a driver the answer is no, and cats tire as usual.
bool dont_sleep() {
    const Colony_Driver* driver = Colony_Driver::Current();
    return driver && driver->Power_Never_Runs_Out();
}

}  // namespace

void Cat_Control::awake() {
    object().tag = "Cat";
    object().layer = colony_cat_layer();
    // Cats meet only the colony's zones, never each other.
    object().add<platform::Circle_Collider>(cat_radius).set_meets_triggers_only(true);
    auto& look = scene().create("Modle", &object());
    // The cat walks on its deck's walking line; its feet are on the floor below it.
    auto* nodes = Node_Manager::Instance();
    const float walk_height = nodes && nodes->layout ? nodes->layout->walk_height : 0;
    look.local_position = {0, -walk_height, 0};
    trans_Modle = &look;
    Skin_Modle = &look.add<Cat_Modle>();
    an = &look.add<platform::Animator>(cat_clips());

    // Over the head, outside the look so that turning round does not mirror it.
    auto& sprites = scene().engine().sprites();
    power_slider_image = &scene().create("power_slider_image", &object());
    // The bar's height is meant from the floor while the cat's origin is on the walking line, so
    // the walking height comes off: at 0.25 the bar sits 1.0 above the origin.
    power_slider_image->local_position = {-art::cat_power_bar_size.x / 2, power_bar_height - walk_height, 0};
    auto& back = power_slider_image->add<platform::Sprite_Renderer>(art::cat_power_bar_sprite(sprites));
    back.color = {0.1f, 0.09f, 0.19f, 0.8f};
    auto& fill = scene().create("Power_slider", power_slider_image);
    Power_slider = &fill.add<platform::Sprite_Renderer>(art::cat_power_bar_sprite(sprites));
    for (auto* r : {&back, Power_slider}) {
        r->sorting_layer = draw_layer::Cat;
        r->order_in_layer = 100;
    }
    // One above the backing, which shares its layer and would otherwise tie with it.
    Power_slider->order_in_layer = 101;
    Show_Power_Bar(false);
}

void Cat_Control::Show_Power_Bar(bool shown) {
    if (power_slider_image) power_slider_image->set_active(shown);
}

void Cat_Control::Inite_Action(const Egg_Base& egg) {
    if (is_inite) return;
    Data = Cat_Data();
    // Set after Data is replaced, which would have dropped it. The callback holds this cat's
    // address, so a copy of Data must not call it once the cat is gone.
    Data.up_level_action = [this] { Update_Cat_Data(); };
    Update_Cat_Data();
    Cur_level_number = 1;
    Face = 1;
    power = Max_power;
    Power_slider_color = {0, 1, 0, 1};
    Set_Cat_Gene(egg.Gene_List);
    Skin_Modle->Change_Color(&egg.cat_pacage);
    // Read after the genes are set, so that the cached values and the charge include any change
    // they made to Data.
    Update_Value();
    work_priority = {{Work_Type::搬运, 3}, {Work_Type::生产, 3}, {Work_Type::研究, 3}, {Work_Type::教学, 3}};
    On_move = false;
    Draw_Move_Gap();
    Power_slider_color = max_color;
    Refresh_Power_Bar();
    Update_speed();
    is_inite = true;
    // A new cat is an idle cat: the hand-out looks for work again.
    if (auto* tasks = Task_Manager::Instance()) tasks->Not_Work_Cat = false;
}

// A stopped cat keeps its state, path and countdown, and goes on from there.
void Cat_Control::update() {
    if (!is_inite || Is_Stop) return;
    switch (Cur_State) {
        case Cat_State_type::Idle: Idle_Step(); break;
        case Cat_State_type::Proter: Proter_Step(); break;
        case Cat_State_type::Work: Work_Step(); break;
        case Cat_State_type::Sleep: Sleep_Step(); break;
        case Cat_State_type::Learn: Learn_Step(); break;
    }
}

void Cat_Control::Draw_Move_Gap() { Cur_Move_Gap = platform::random().range(Move_Gap_Range.x, Move_Gap_Range.y); }

// Asking for the current state does nothing, so its clip is not restarted. The other states begin
// with the walk clip. Cur_State is written last because the test for leaving Idle needs the old
// value. Cur_Path is left alone, so the caller has to set or clear it.
void Cat_Control::Change_State(Cat_State_type state) {
    if (state == Cur_State) return;
    if (state == Cat_State_type::Idle) {
        Show_Power_Bar(false);
        Set_anim("idle", 0.1f, 0);
        if (auto* tasks = Task_Manager::Instance()) tasks->Not_Work_Cat = false;
    } else {
        Set_anim("walk", 0.1f, 0);
    }
    if (Cur_State == Cat_State_type::Idle) {
        On_move = false;
        Draw_Move_Gap();
        Show_Power_Bar(true);
    }
    if (state == Cat_State_type::Sleep) sleep_path_missing_logged_ = false;
    Cur_State = state;
}

void Cat_Control::Set_anim(const std::string& name, float fade, float offset) {
    // Remembered even when the animator is inactive and plays nothing, because Set_Stop replays
    // this name.
    Cur_anim_name = name;
    if (an && an->object().active_in_hierarchy()) an->play(name, fade, offset);
}

void Cat_Control::Filp_modle(platform::Vec2 d) {
    // A purely vertical step keeps the facing the cat had.
    if (d.x == 0) return;
    Face = d.x < 0 ? -1 : 1;
    if (trans_Modle) trans_Modle->local_scale = {static_cast<float>(Face), 1};
}

bool Cat_Control::Look_Hidden() const { return trans_Modle && !trans_Modle->active_self(); }
void Cat_Control::Set_Look_Hidden(bool hidden) {
    if (trans_Modle) trans_Modle->set_active(!hidden);
}

bool Cat_Control::Path_To(Vec3 target, int level) {
    auto* nodes = Node_Manager::Instance();
    if (!nodes) {
        // An old route must not survive a failed request, or the cat would walk on to its former
        // target.
        Cur_Path.clear();
        path_missing = true;
        return false;
    }
    path_missing = !nodes->Get_Load_path(object().position(), target, Cur_level_number, level, Cur_Path);
    return !path_missing;
}

Cat_Control::Walk Cat_Control::Move_Action(bool move_first) {
    // An empty path reports moving, not arrived, so a caller that waits for arrival has to test
    // for it first.
    if (Cur_Path.empty()) return Walk::moving;
    const Vec3 at = object().position();
    const Vec3 next = Cur_Path.front();
    const Vec3 diff = next - at;
    const float length = diff.length();
    // A cat standing exactly on the point has no direction, and dividing by its distance would
    // give no usable number.
    const Vec3 d = length > 0.00001f ? diff * (1 / length) : Vec3{};
    Cur_direct = {d.x, d.y};
    Filp_modle(Cur_direct);
    auto move = [&] {
        // The step stops at the point: a long frame never carries the cat past it and back.
        const float step = time().delta_time * speed;
        // With speed 2 and a frame of 0.05 s the step is 0.1; if 0.06 remains, the cat is put on
        // the point. Its own z is kept either way.
        const float remaining = platform::flat_distance(at, next);
        if (step >= remaining) object().set_position({next.x, next.y, at.z});
        else object().set_position(at + Vec3{d.x, d.y, 0} * step);
    };
    if (move_first) move();
    // Within 0.1 counts as there, without a snap. From 0.12 away with a step of 0.05, moving first
    // arrives in this frame, testing first in the next.
    if (platform::flat_distance(object().position(), next) <= arrive_distance) {
        Cur_Path.erase(Cur_Path.begin());
        return Cur_Path.empty() ? Walk::arrived : Walk::reached_point;
    }
    if (!move_first) move();
    return Walk::moving;
}

void Cat_Control::Idle_Step() {
    if (Look_Hidden()) return;
    if (On_move) {
        if (Cur_Path.empty() || Move_Action(true) == Walk::arrived) {
            Set_anim("idle", 0.1f, 0);
            On_move = false;
        }
        return;
    }
    Cur_Move_Gap -= time().delta_time;
    if (Cur_Move_Gap > 0) return;
    // Drawn before the search, so a cat that finds no neighbour or no path waits a whole new gap
    // instead of searching again each frame.
    Draw_Move_Gap();
    auto* nodes = Node_Manager::Instance();
    Node* next = nodes ? nodes->Get_random_nearboar(object().position(), Cur_level_number) : nullptr;
    if (!next) return;
    if (!Path_To(next->position(), next->Level_number)) return;
    Set_anim("walk", 0.1f, 0);
    On_move = true;
}

// Gains are scaled by the cat's recovery rate, losses are taken as they are, and the result stays
// between 0 and Max_power.
void Cat_Control::Update_Recover(float value) {
    if (value > 0) value *= Data.Get_Add_Power_Recover();
    power = std::max(0.0f, std::min(power + value, Max_power));
    // Tested on gains as well: a waking cat that rises from 3 to 5 is still sent to bed. One
    // already asleep is left out, or each small gain would cancel and route it anew.
    if (power <= sleep_power && !dont_sleep() && Cur_State != Cat_State_type::Sleep) {
        Cancle_Cur_Work(false);
        Change_State(Cat_State_type::Sleep);
        // Without a rest room to walk to, the remaining work route is cleared so that the sleeper
        // does not follow it.
        if (auto* room = rest_room(); room && room->inter_Point)
            Path_To(room->inter_Point->position(), room->Cur_level_number);
        else
            Cur_Path.clear();
    }
    Refresh_Power_Bar();
}

void Cat_Control::Refresh_Power_Bar() {
    // A quarter of the maximum gives a fill of 0.25 and, with the default colours, a tint of 0.75
    // red and 0.25 green. A maximum of zero shows an empty bar.
    Power_slider_fill = Max_power > 0 ? Capped_power() / Max_power : 0;
    Power_slider_color = platform::lerp(zero_color, max_color, Power_slider_fill);
    if (Power_slider) {
        Power_slider->color = Power_slider_color;
        Power_slider->object().local_scale = {Power_slider_fill, 1};
    }
}

// Work_consumer is power per second. The cat may be asleep when this returns, so a work step has
// to check its state before going on.
void Cat_Control::Consume_work_Power() { Update_Recover(-time().delta_time * Work_consumer); }

// Two phases: walking to the rest room, then staying hidden inside it. Nothing here restores
// power; the second phase only waits until it is full.
void Cat_Control::Sleep_Step() {
    if (!On_Sleep_Room) {
        if (Cur_Path.empty()) {
            // Once per sleep: the cat stays asleep where it is.
            if (!sleep_path_missing_logged_) platform::log_error("Cur_Path.Count == 0");
            sleep_path_missing_logged_ = true;
            return;
        }
        if (Move_Action(false) != Walk::arrived) return;
        if (auto* room = rest_room()) room->Join_Action(this);
        On_Sleep_Room = true;
        Set_Look_Hidden(true);
        return;
    }
    if (power < Max_power) return;
    Change_State(Cat_State_type::Idle);
    if (Wait_Task) {
        Task_data* task = Wait_Task;
        // Emptied before the call, so that a task Set_Task might park here again is not wiped.
        Wait_Task = nullptr;
        Set_Task(task);
    }
}

// A kind of work missing from the list counts as 0, which is a refusal.
int Cat_Control::Get_Work_Priority(Work_Type work) const {
    for (const auto& [kind, value] : work_priority)
        if (kind == work) return value;
    return 0;
}

void Cat_Control::Set_Work_Priority(Work_Type work, int value) {
    if (work == Work_Type::Null) return;
    auto found = std::find_if(work_priority.begin(), work_priority.end(), [&](const auto& p) { return p.first == work; });
    if (found == work_priority.end()) work_priority.emplace_back(work, value);
    else found->second = value;
    // Refusing the job in hand drops it at once, before the task system looks at this kind of work
    // again. Listeners are told last and see the finished change.
    if (value == 0 && work == Cur_work_type) {
        platform::log_info("Cancle_Cur_Work_" + object().name);
        Cancle_Cur_Work(false);
    }
    if (auto* tasks = Task_Manager::Instance()) tasks->Update_work_type_task(work);
    EventManager::instatnce().InvokEvent<Work_Type, Cat_Control*>("Update_Priority", work, this);
}

void Cat_Control::Update_Work_Priority() {
    // The Null test matters: an unlisted kind has priority 0, so a cat without work would
    // otherwise be cancelled.
    if (Cur_work_type != Work_Type::Null && Get_Work_Priority(Cur_work_type) == 0) Cancle_Cur_Work(false);
}

void Cat_Control::Set_Stop(bool stop) {
    Is_Stop = stop;
    if (an) an->enabled = !stop;
    // Resuming picks the clip up at a random point, so stopped cats do not move in step.
    if (!stop && !Cur_anim_name.empty()) Set_anim(Cur_anim_name, 0.1f, platform::random().range(0.0f, 1.0f));
}

// The order counts: the work is cancelled and listeners hear of the death while the cat still
// exists, then it leaves the roster, and its object is destroyed last.
void Cat_Control::Dead_Action() {
    Cancle_Cur_Work(false);
    EventManager::instatnce().InvokEvent<Cat_Control*>("Dead_Cat_Action", this);
    if (auto* driver = Colony_Driver::Current()) driver->Remove_From_Roster(this);
    scene().destroy(object());
}

void Cat_Control::Get_Virus() {
    // A second infection would lower the stats twice and the cure restore them once.
    if (Had_Virus) return;
    Had_Virus = true;
    Trigger_tappable = true;
    Data.speed_Base.Change_mult(-0.5f);
    Data.Power_Value.Change_mult(-0.5f);
    Data.zhihui_value_Base.Change_mult(-0.5f);
    // The lines above change Data alone; without this the cat and its clips would keep the old
    // pace.
    Update_speed();
    Update_Cat_Data();
    Virus_Count = virus_taps;
    Skin_Modle->Set_all_color({0, 0.8f, 0, 1});
}

void Cat_Control::Click_Vxf_Virus() {
    if (!Had_Virus) return;
    // With virus_taps at 10, nine taps only count down and the tenth cures. What follows mirrors
    // Get_Virus stat for stat, so a stat added to one belongs in the other.
    if (--Virus_Count > 0) return;
    Had_Virus = false;
    Trigger_tappable = false;
    Skin_Modle->Rest_Cat_Color();
    Data.speed_Base.Change_mult(0.5f);
    Data.Power_Value.Change_mult(0.5f);
    Data.zhihui_value_Base.Change_mult(0.5f);
    Update_speed();
    Update_Cat_Data();
}

void Cat_Control::Add_Exp(float exp) {
    if (Data.Update_Cur_exp(exp)) Update_Value();
}

// Also overwrites power with the full value from Data, so this is a recharge and not just a
// refresh. The bar is not redrawn here.
void Cat_Control::Update_Value() {
    Work_consumer = Data.Get_Add_Consume_power();
    Take_Weight = Data.Get_Add_Take_Weight();
    power = Data.Get_Add_Power_Value();
}

void Cat_Control::Update_speed() {
    speed = Data.Get_Add_speed();
    // The clips run at the walking speed too, so the steps keep pace with the ground covered.
    if (an) an->speed = speed;
}
