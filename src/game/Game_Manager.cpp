/*
 * Brings the colony up from its archive, ages its cats on the colony clock and picks cats for
 * work. start() loads the archive once and passes it on to the other managers in a fixed order.
 * Starter and restored cats both go through Spawn_New_Cat, which enters them in All_Cat, the list
 * that ageing, stopping and cat choice walk. Loose items go through Spawn_abanden_Item, which
 * pairs each with a hauling task. The stop flag holds the clock by itself, apart from the engine
 * time scale set by the speed button.
 */
#include "game/Game_Manager.h"

#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Abanden_Item.h"
#include "colony/Unit_Ledger.h"
#include "colony/Cat_Control.h"
#include "core/Identity_Code.h"
#include "colony/Storage_Manager.h"
#include "colony/Node_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "data/Saved_Items.h"
#include "events/event_manager.h"
#include "genetics/Gene_Manager.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Room_Manager.h"
#include "starmap/Map_Manager.h"
#include "rooms/Storage_Room.h"
#include "core/Egg_Base.h"
#include "game/Cat_Record.h"
#include "ui/Notice_Board.h"
#include "game/Teach_play_panel.h"
#include "ui/UI_Manager.h"

namespace {

// Lines about bad saved values name the file they came from.
std::string Save_Name() {
    const auto* archive = ArchiveData_manager::Instance();
    return archive ? archive->Fill_name : "AchiveData";
}

}  // namespace

// The order carries dependencies: the tables and the ship door must exist before cats are made,
// because the cat builders use them unchecked, and the stock must be up before loose items ask it
// for the storage room.
void Game_Manager::start() {
    auto& engine = scene().engine();
    engine.target_frame_rate = 60;
    Cur_Game_Speed = 1;
    // A colony starts at the speed its button shows, whatever the scene before it left.
    engine.set_time_scale(Cur_Game_Speed);
    is_andriod = engine.platform_name == "Android";
    if (platform::Game_Object* hull = scene().find_object("Ship")) Ship_An = hull->get<platform::Animator>();
    if (auto* camera = scene().find<platform::Camera>())
        camera->orthographic_size = is_andriod ? camera_size_android : camera_size;
    // A table assigned before start is kept; only an empty pointer falls back to the shared game
    // tables.
    if (!material_Data_Table) material_Data_Table = &game_tables().material;
    if (!Cat_Color_Table) Cat_Color_Table = &game_tables().looks;
    if (!name_Table) name_Table = &game_tables().names;

    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    Follow_Item_Table(archive, *material_Data_Table);
    // Both clock values come back together, so the part of a gap already lived through still
    // counts. With a gap of 40, a save at 130 whose last clip was at 100 ages its cats at 140, not
    // at 170.
    Cur_Game_time = archive.Game_time;
    last_time_clip = archive.last_time_clip;
    Raise_Code_Floor(archive);

    if (auto* nodes = Node_Manager::Instance()) nodes->Inite_Node_manager();
    Place_Ship_Nodes();
    // Has to come before the starter cats, which draw from gene_table.
    Gene_Manager::instatnce().Inite_Gene_Manager();

    platform::log_info(std::to_string(archive.All_Cat_Data.size()));
    // An archive without cats counts as a new colony, whatever else it holds.
    if (archive.All_Cat_Data.empty()) Create_Starter_Cats();
    else Restore_Cats(archive);

    Init_Stock_And_Rooms(archive);
    if (auto* map = Map_Manager::Instance()) map->inite_Map(archive);
    if (auto* ui = UI_Manager::Instance()) ui->Inite_Ui_manager(archive);
    if (auto* events = event_manager::Instance()) events->inite_Event_manager(archive);
    Init_Loose_Items_And_Room_Records(archive);

    complite_teacher = archive.Complite_teach;
    if (!complite_teacher)
        if (auto* tour = scene().find<Teach_play_panel>()) tour->Enbale_teach();
}

void Game_Manager::update() {
    // While stopped, the clock itself stands still, so a battle costs the cats no life.
    if (game_stop) return;
    Cur_Game_time += time().delta_time;
    // One clip at most per frame; a long frame does not catch up.
    if (Cur_Game_time - last_time_clip >= time_clip_gap) {
        // Set to the present time rather than moved on by one gap, so the overshoot is dropped:
        // after a clip at 140.3 the next is due at 180.3.
        last_time_clip = Cur_Game_time;
        Life_Clip();
    }
}

// New eggs, bodies and cats take codes above every code of the loaded colony.
void Game_Manager::Raise_Code_Floor(const AchiveData& archive) {
    for (const auto& egg : archive.Game_all_egg) raise_identity_floor(egg.HashCode);
    for (const auto& body : archive.Game_all_dead_body) raise_identity_floor(body.hasCode);
    for (const auto& gene_egg : archive.Game_all_gene_egg) raise_identity_floor(gene_egg.HashCode);
    // Stacks and loose items carry their code inside the material record, unlike eggs and bodies,
    // which have their own field.
    for (const auto& stack : archive.Storage_stack) raise_identity_floor(stack.Material.Item_Code);
    for (const auto& loose : archive.All_Abanden_list) raise_identity_floor(loose.Material.Item_Code);
}

// Takes one step of life from each cat on the roster and collects in temp_cat those for which
// Reduce_Cat_life returns true. The list is empty again on the way out, so no dead cat's pointer
// is carried into the next clip.
void Game_Manager::Life_Clip() {
    // Deaths wait for the end of the walk: a death takes the cat off the roster.
    for (Cat_Control* cat : All_Cat)
        if (cat->Reduce_Cat_life()) temp_cat.push_back(cat);
    if (temp_cat.empty()) return;
    // Cats born together die together: one notice names them all.
    std::string names;
    // Names are joined in a pass of their own, before any Dead_Action, so none is read from a cat
    // already dead. Cats A and B give "A、B 寿终".
    for (Cat_Control* cat : temp_cat) names += (names.empty() ? "" : "、") + cat->Data.Get_Cat_Name();
    for (Cat_Control* cat : temp_cat) cat->Dead_Action();
    temp_cat.clear();
    Notice_Board::Tell(names + " 寿终");
}

// Nodes assigned beforehand are left as they are, position included. Only a door created here is
// moved to the layout's point, and without a layout it stays where it was created.
void Game_Manager::Place_Ship_Nodes() {
    if (!Cat_contain) Cat_contain = &scene().create("Cat_contain", &object());
    if (!Item_contain) Item_contain = &scene().create("Item_contain", &object());
    if (!Ship_door) {
        Ship_door = &scene().create("Ship_door", &object());
        auto* nodes = Node_Manager::Instance();
        if (nodes && nodes->layout) Ship_door->set_position(nodes->layout->Ship_door);
    }
}

void Game_Manager::Create_Starter_Cats() {
    const auto& normal = Gene_Manager::instatnce().gene_table.Gene_normal_Data_List;
    for (int i = 0; i < starter_cat_count; ++i) {
        std::vector<Gene_Data> genes;
        // Each starter gets one random normal gene. With an empty list it gets none, and no pick
        // among zero entries is asked for.
        if (!normal.empty())
            genes.push_back(normal[static_cast<size_t>(platform::random().index(static_cast<int>(normal.size())))]);
        const Cat_Darw_Package look = Cat_Color_Table->Get_Random_Modle();
        Egg_Base egg;
        egg.Inite_Egg_Data(genes, look, name_Table->Random_Name());
        Spawn_New_Cat(Ship_door->position(), egg, 1);
    }
}

// Rebuilds a cat by way of an egg, so a restored cat takes the same spawn path as a new one. It
// appears at the ship door, and the rest of its record is applied once the live cat exists.
Cat_Control* Game_Manager::Restore_Cat(const Cat_Save_Data& record) {
    Egg_Base egg;
    // Files from before names were kept hold none: those cats get a new one.
    const std::string name = record.Cat_name.empty() ? name_Table->Random_Name() : std::string();
    egg.Inite_Egg_Data(record.gene_Datas, Cat_Color_Table->SaveData_To_Package(record.Cat_Darw), name);
    // The saved Cat_name decides for both names: if it is empty, the saved Front_name is not used
    // either.
    if (!record.Cat_name.empty()) {
        egg.Front_name = record.Front_name;
        egg.Cat_name = record.Cat_name;
    }
    Cat_Control* cat = Spawn_New_Cat(Ship_door->position(), egg, record.Level);
    Apply_Cat_Record(*cat, record);
    return cat;
}

void Game_Manager::Restore_Cats(const AchiveData& archive) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < archive.All_Cat_Data.size(); ++i) {
        // The check is given a copy, so the loaded archive stays as it was. Problems are gathered
        // and logged after the last cat, each with its index in the list.
        Cat_Save_Data record = archive.All_Cat_Data[i];
        Check_Cat_Record(record, "All_Cat_Data[" + std::to_string(i) + "]", problems);
        Restore_Cat(record);
    }
    for (const std::string& problem : problems) platform::log_warning(Save_Name() + ": " + problem);
}

// The scene object holds the cat; the roster and the caller get plain pointers to it.
Cat_Control* Game_Manager::Spawn_New_Cat(platform::Vec3 position, const Egg_Base& egg, int level) {
    auto& cat_object = scene().create("Cat", Cat_contain);
    auto& cat = cat_object.add<Cat_Control>();
    cat.Inite_Action(egg);
    cat.Data.Cat_name = egg.Cat_name;
    cat.Data.Cat_front_name = egg.Front_name;
    cat.Cur_level_number = level;
    cat_object.set_position(position);
    // Entered before the events go out, so a listener that walks the roster already finds the new
    // cat. The four work priorities are announced ahead of the spawn itself.
    All_Cat.push_back(&cat);
    auto& bus = EventManager::instatnce();
    for (Work_Type work : {Work_Type::搬运, Work_Type::研究, Work_Type::教学, Work_Type::生产})
        bus.InvokEvent<Work_Type, Cat_Control*>("Update_Priority", work, &cat);
    bus.InvokEvent<Cat_Control*>("Cat_Spawn_Event", &cat);
    return &cat;
}

// Cats change first, then the rooms recompute, so a room that reads its cats' efficiency sees the
// new values.
void Game_Manager::Change_Wrok_effecty(int value) {
    for (Cat_Control* cat : All_Cat) cat->Data.All_Work_effective_Base.Change_add_value(static_cast<float>(value));
    if (auto* rooms = Room_Manager::Instance())
        for (auto& [kind, room] : rooms->room_dict) room->Update_Function_promote();
}

void Game_Manager::Click_Game_speed_btn() {
    auto& engine = scene().engine();
    // A time scale of 0 means paused. The click is dropped before the sound, so it cannot start
    // the game again behind an open window.
    if (engine.time_scale() == 0) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    if (Cur_Game_Speed != 1 && Cur_Game_Speed != 2) return;
    change_Game_speed(Cur_Game_Speed == 1 ? 2.0f : 1.0f);
}

// The button tells the speed the colony really runs at: paused while the settings are open.
void Game_Manager::Show_Game_Speed(float speed) {
    if (speed != 0 && speed != 1 && speed != 2) return;
    // A pause changes only the text; the icon keeps the last running speed.
    if (speed_icon && speed != 0) speed_icon->sprite = speed == 2 ? two_speed_sprite : one_speed_sprite;
    if (speed_text) speed_text->text = speed == 0 ? "暂停" : speed == 2 ? "2x" : "1x";
}

// Keeps the remembered speed, the engine and the button in step. Exit_Battle_State later reads
// Cur_Game_Speed to set the engine again.
void Game_Manager::change_Game_speed(float speed) {
    Cur_Game_Speed = speed;
    scene().engine().set_time_scale(speed);
    Show_Game_Speed(speed);
}

void Game_Manager::Stop_Game() { Set_Stop_All(true); }
void Game_Manager::UnStop_Game() { Set_Stop_All(false); }

// Stops or resumes the colony's parts one by one: its clock, the rooms by event, the task manager
// and the cats. The engine time scale is not touched, so the battle trip's timed waits can run
// while the colony stands still.
void Game_Manager::Set_Stop_All(bool stop) {
    game_stop = stop;
    EventManager::instatnce().InvokEvent<bool>("Stop_room", stop);
    if (auto* tasks = Task_Manager::Instance()) tasks->Is_Stop = stop;
    for (Cat_Control* cat : All_Cat) cat->Set_Stop(stop);
}

Material_Data Game_Manager::Get_Material_data(Material_type type) const {
    return material_Data_Table ? material_Data_Table->Get_Material_data(type) : Material_Data{};
}

void Game_Manager::Init_Stock_And_Rooms(const AchiveData& archive) {
    if (auto* stock = Storage_Manager::Instance()) stock->Inite_Stroage();
    if (auto* rooms = Room_Manager::Instance()) rooms->inite_room(archive);
}

void Game_Manager::Init_Loose_Items_And_Room_Records(const AchiveData& archive) {
    for (size_t i = 0; i < archive.All_Abanden_list.size(); ++i) {
        const Abanden_point& point = archive.All_Abanden_list[i];
        int deck = point.level;
        // An item with a bad deck number is kept and put on the default deck, with a warning,
        // rather than lost.
        if (!Is_Deck(deck)) {
            platform::log_warning(Save_Name() + ": All_Abanden_list[" + std::to_string(i) + "].level: " +
                                  std::to_string(deck) + " is no deck, read as " + std::to_string(default_deck));
            deck = default_deck;
        }
        Spawn_abanden_Item(point.Material, point.point, deck);
    }
    if (auto* rooms = Room_Manager::Instance()) rooms->Set_Achidata(archive);
}

void Game_Manager::Spawn_abanden_Item(const Material_Data& item, platform::Vec3 point, int level) {
    auto* tasks = Task_Manager::Instance();
    auto* stock = Storage_Manager::Instance();
    // Checked before anything is created: without a task manager the item would lie there with no
    // task to fetch it.
    if (!tasks) return;
    auto& loose = scene().create("Abanden_Item", Item_contain).add<Abanden_Item>();
    loose.inite_Item(item, level);
    loose.object().set_position(point);
    // The hauling task starts at the item's place and ends at the storage room, or has no target
    // room when there is no stock.
    Task_data* task = tasks->Collect_Event(Task_Type::Take_Item, Work_Type::搬运, item, loose.object().position(),
                                           nullptr, stock ? stock->Get_storage_Room() : nullptr, 1, level);
    task->loose_item = loose.handle_as<Abanden_Item>();
    tasks->Add_Abanden_Item(&loose);
}

void Game_Manager::Spawn_abanden_Item_tast(Material_type type, platform::Vec3 point) {
    point.z = 0;
    Material_Data record = Get_Material_data(type);
    auto* stock = Storage_Manager::Instance();
    if (type == Material_type::尸体 && stock) {
        DeadBody_Base body;
        body.enemy_name = platform::random().range(0, 13);
        body.hasCode = next_identity_code();
        stock->Game_All_DeadBody.push_back(body);
        platform::log_info(std::to_string(body.enemy_name));
        // The floor item and the stock's body record share one code, which ties the two together.
        // The egg branch does the same.
        record.Item_Code = body.hasCode;
        record.enemy_type = body.enemy_name;
    } else if (type == Material_type::卵 && stock) {
        auto egg = std::make_shared<Egg_Base>();
        egg->HashCode = next_identity_code();
        record.Item_Code = egg->HashCode;
        stock->Get_New_Egg(egg, record);
    }
    // The developer's key makes a unit from nothing.
    Unit_Ledger::Note(Unit_Change::production);
    Spawn_abanden_Item(record, point, 1);
}

int Game_Manager::Priority_Of(const Cat_Control& cat, Work_Type work) {
    return cat.Get_Work_Priority(work);
}

// Takes out the pointer only and does not destroy the cat. It shifts the list, so it must not run
// inside a loop over All_Cat.
void Game_Manager::Remove_From_Roster(Cat_Control* cat) { std::erase(All_Cat, cat); }

// Reports more than the chosen cat: accepted tells whether some cat takes this work at all, even a
// busy one, and idle_count includes idle cats that refuse it. With idle A (priority 2, distance
// 5), idle B (2, 3) and busy C (4), B is chosen, accepted is true and idle_count is 2.
Cat_Choice Game_Manager::Choose_Cat(Work_Type work, platform::Vec3 point) {
    Cat_Choice choice;
    // This member list is refilled on each call with the idle cats willing to do this work, so its
    // content lasts only until the next choice.
    idle_cats.clear();
    int best_priority = 0;
    float best_distance = 0;
    for (Cat_Control* cat : All_Cat) {
        const int priority = Priority_Of(*cat, work);
        if (priority > 0) choice.accepted = true;
        if (cat->Cur_State != Cat_State_type::Idle) continue;
        ++choice.idle_count;
        if (priority <= 0) continue;
        idle_cats.push_back(cat);
        const float distance = platform::flat_distance(cat->object().position(), point);
        // Highest priority first, then the nearest; the roster order breaks ties.
        if (!choice.cat || priority > best_priority || (priority == best_priority && distance < best_distance)) {
            choice.cat = cat;
            best_priority = priority;
            best_distance = distance;
        }
    }
    return choice;
}

Cat_Control* Game_Manager::Get_Priority_Cat(Work_Type work, platform::Vec3 point) { return Choose_Cat(work, point).cat; }

int Game_Manager::Get_Idle_Cat_Count() {
    int count = 0;
    for (Cat_Control* cat : All_Cat)
        if (cat->Cur_State == Cat_State_type::Idle) ++count;
    return count;
}

// Needs a cat both idle and willing; it stops at the first and leaves idle_cats alone.
bool Game_Manager::had_work_Cat(Work_Type work) {
    for (Cat_Control* cat : All_Cat)
        if (cat->Cur_State == Cat_State_type::Idle && Priority_Of(*cat, work) > 0) return true;
    return false;
}
