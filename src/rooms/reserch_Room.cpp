/*
 * Runs the laboratory, which turns bodies and gene eggs into shelf items and genes, and also makes
 * and cancels cat eggs, sterilises cats and dissolves them into gene eggs. In the error state the
 * room asks haulers for input and specimens; an awaited delivery moves it to the stop state, and
 * Check_Room_Construction lets it work once workers, input and shelf space allow. Work_State
 * advances both specimens until Complite_Work rewards them. A specimen's record stays in the
 * Storage_Manager lists until its reward is given, and its code ties that record to the item being
 * hauled.
 */
#include "rooms/reserch_Room.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "colony/Colony_Driver.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "genetics/Gene_Manager.h"
#include "platform/log.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"

namespace {

Material_Data Record_Of(Material_type kind) { return game_tables().material.Get_Material_data(kind); }

// Without a driver the size is 0, which makes Dissolve refuse, while Can_Creat_Egg sees a colony
// below its limit.
size_t Colony_Size() {
    const Colony_Driver* driver = Colony_Driver::Current();
    return driver ? driver->Roster().size() : 0;
}

Storage_Room* Store() {
    auto* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
}

void Play_UI(std::string_view name) { Audio_Manager::Play(Audio_Type::UI, name); }

}  // namespace

// The code and the enemy type travel with the item because Inter_Action needs both on delivery:
// the code to find the body's record, the type to find its reward row.
Material_Data reserch_Room::Body_Item(const DeadBody_Base& body) const {
    Material_Data item = Record_Of(Material_type::尸体);
    item.Item_Code = body.hasCode;
    item.enemy_type = body.enemy_name;
    return item;
}

Material_Data reserch_Room::Gene_Egg_Item(const Gene_Egg_Base& egg) const {
    Material_Data item = Record_Of(Material_type::基因卵);
    item.Item_Code = egg.HashCode;
    return item;
}

void reserch_Room::update() {
    State_Logic();
    // The wrap keeps only the fraction, so a product of 2.3 gives an offset of 0.3 and the value
    // does not grow with play time.
    gene_icon_offset = static_cast<float>(std::fmod(icon_scroll_speed * time().time, 1.0));
}

void reserch_Room::Inite_Room_Data(const AchiveData& archive) {
    const Reserch_Save_Data& saved = archive.Reserch_room;
    Init_From_Save(saved, Room_name::实验室, archive.Had_Shop_AchiData);
    if (storage)
        for (const Material_Data& item : saved.Storage_stacl) storage->Add_Matiral(item);
    // Research done before a save is kept; only a new colony starts from the catalogue.
    genes = Gene_Inventory{};
    // The inventory was emptied just above, so neither branch adds to genes left from an earlier
    // load.
    if (archive.Had_Shop_AchiData) genes.Restore(archive.gene_Data_Counts);
    else genes.Seed(Gene_Manager::instatnce().gene_table);
}

void reserch_Room::Set_AciData(const AchiveData& archive) {
    const Reserch_Save_Data& saved = archive.Reserch_room;
    Restore_Lost_Units(archive);
    // A code of 0 means that no body was in the lab when the colony was saved.
    if (saved.DeadBody.hasCode != 0) {
        // Set before the delivery below, so the body is known even if the stock's list has no
        // record with its code; when there is one, Inter_Action replaces this copy with it.
        Cur_deadBody = saved.DeadBody;
        // Delivering the body again rebuilds the pending rewards in Exter_Material along with
        // Had_Body.
        Inter_Action(Body_Item(saved.DeadBody));
        Reserch_Body_Process = saved.deadbody_slider;
    }
    if (saved.Gene_Egg.HashCode != 0) {
        platform::log_info(std::to_string(saved.Gene_Egg.HashCode));
        Cur_Gene_Egg = saved.Gene_Egg;
        Inter_Action(Gene_Egg_Item(saved.Gene_Egg));
        Reserch_Gene_Process = saved.Gene_Egg_slider;
    }
}

// A unit on its way to the lab when the colony was saved is in no list of the
// save: the stock keeps only units still free, and the hauler's load is not kept.
// Its body or gene egg would wait forever for a unit nobody can fetch, so it is
// put back into storage, unless it lies on the floor.
void reserch_Room::Restore_Lost_Units(const AchiveData& archive) {
    auto* stock = Storage_Manager::Instance();
    Storage_Room* store = Store();
    if (!stock || !store) return;
    // A unit is lost only if it is in none of three places: inside the lab, free in the stock, or
    // on the floor. The lab is judged by the saved code, because Set_AciData calls this before it
    // puts the specimens back.
    const auto lost = [&](const Material_Data& item, int64_t inside_code) {
        if (item.Item_Code == inside_code || stock->Count_Of(item) > 0) return false;
        return std::none_of(archive.All_Abanden_list.begin(), archive.All_Abanden_list.end(),
                            [&](const Abanden_point& p) { return p.Material == item; });
    };
    for (const DeadBody_Base& body : stock->Game_All_DeadBody)
        if (const Material_Data item = Body_Item(body); lost(item, archive.Reserch_room.DeadBody.hasCode)) {
            platform::log_info("Restore_Dead_Body");
            store->Inter_Action(item);
        }
    for (const Gene_Egg_Base& egg : stock->Game_All_Gene_Egg)
        if (const Material_Data item = Gene_Egg_Item(egg); lost(item, archive.Reserch_room.Gene_Egg.HashCode)) {
            platform::log_info("Restore_Gene_Egg");
            store->Inter_Action(item);
        }
}

// Decides whether the lab may start. The checks run in order: a specimen present or on its way,
// room on the shelf, input or time left, then enough workers. A failed check of the first three
// leads to the error state, where Error_State asks for what is lacking; too few workers only
// leaves the state as it is.
void reserch_Room::Check_Room_Construction() {
    if (!Had_Body && !Had_gene && !Need_Body_task && !Need_gene_task) {
        Remove_All_Work();
        Cur_Room_state = Room_state_type::error_state;
        return;
    }
    // The whole reward of the body inside should fit: three items with two free places stop the
    // lab. An empty shelf passes whatever the size of the reward, since unloading could free
    // nothing more.
    if (storage && !storage->Material_list.empty() && storage->Free_Places() < static_cast<int>(Exter_Material.size())) {
        platform::log_info("enter_error");
        Cur_Room_state = Room_state_type::error_state;
        return;
    }
    // A lab that needs no input material waits for workers alone and starts each run with a full
    // period.
    if (Need_Material_type == Material_type::Null) {
        Ask_For_Workers(need_work_type);
        if (Worker_Count() >= Need_Worker_Count) {
            Function_Time = Max_Function_Time;
            Cur_Room_state = Room_state_type::work_state;
        }
        return;
    }
    if (Cur_Matterial_Count <= 0 && Function_Time <= 0) {
        platform::log_info("enter_error");
        Cur_Room_state = Room_state_type::error_state;
        return;
    }
    auto* driver = Colony_Driver::Current();
    // Workers are asked for only while some cat is idle, but a crew already complete can start
    // without one.
    if (driver && driver->Get_Idle_Cat_Count() >= 1) Ask_For_Workers(need_work_type);
    if (Worker_Count() < Need_Worker_Count) return;
    Cur_Room_state = Room_state_type::work_state;
    // Time left from an interrupted run is used up before another unit of input is spent. When
    // none is left, the check above has made sure that Cur_Matterial_Count is over 0.
    if (Function_Time <= 0) {
        Use_Input();
        Function_Time = Max_Function_Time;
    }
}

// Moves one specimen on and returns false only when it is finished but cannot be handed over. An
// absent specimen counts as success, so a lab with just a body or just a gene egg works on. With a
// limit of 100, a process of 99 and a step of 2, process becomes 101 and completion is tried at
// once.
bool reserch_Room::Advance(bool inside, float& process, float step) {
    if (!inside) return true;
    if (process < Max_Work_slider) process += step;
    if (process < Max_Work_slider) return true;
    // On a refusal process stays at or over the limit, so the next call adds nothing and goes
    // straight to completion again.
    if (Complite_Work()) return true;
    Remove_All_Work();
    Cur_Room_state = Room_state_type::error_state;
    return false;
}

void reserch_Room::Work_State() {
    const float dt = time().delta_time;
    // Efficiency and promotion speed up the research but not the use of input. With a frame of
    // 0.02 s, an efficiency of 1 and a promotion of 0.5, each specimen gains 0.03 while
    // Function_Time loses 0.02.
    const float step = dt * (Function_Efficiency + Function_promote);
    // A blocked specimen ends the frame before Function_Time is charged.
    if (!Advance(Had_Body, Reserch_Body_Process, step)) return;
    if (!Advance(Had_gene, Reserch_Gene_Process, step)) return;
    Function_Time -= dt;
    // The period is over. The specimens keep their progress while the error state looks for new
    // input.
    if (Function_Time <= 0) {
        Remove_All_Work();
        Cur_Room_state = Room_state_type::error_state;
    }
}

bool reserch_Room::Complite_Work() {
    platform::log_info("Complite_Work");
    // Checked before anything is rewarded, so a full shelf leaves the specimen, its progress and
    // its record as they were. A lab with no shelf goes on, and its rewards are dropped at the
    // room.
    if (storage && storage->is_max) return false;
    Get_Reserch_ward();
    Remove_All_Work();
    Cur_Room_state = Room_state_type::stop_state;
    return true;
}

// A true result from Add_Matiral is taken as a refusal, and the item is then dropped at the room,
// so a reward that overfills the shelf partway is not lost.
void reserch_Room::Put_On_Shelf(const Material_Data& item) {
    if (!storage || storage->Add_Matiral(item)) Drop_At_Room(item);
}

void reserch_Room::Ask_Unload() {
    // need_unload_task allows one open unloading job at a time; the emptiness check also protects
    // the front() call below.
    if (need_unload_task || !storage || storage->Material_list.empty()) return;
    auto* tasks = Task_Manager::Instance();
    Storage_Room* store = Store();
    if (!tasks || !store) return;
    need_unload_task = true;
    tasks->Collect_Event(Task_Type::Unload_Item, Work_Type::搬运, storage->Material_list.front(), nullptr, this, store,
                         1);
}

// Each finished specimen is rewarded and its progress starts again at 0, also when
// another specimen's completion is what rewards it.
void reserch_Room::Get_Reserch_ward() {
    auto* stock = Storage_Manager::Instance();
    const auto give_genes = [this](const std::vector<Gene_Data>& list) {
        for (const Gene_Data& gene : list) {
            platform::log_info(enum_name(gene.gene_name));
            genes.Get_New_Gene(gene);
        }
    };
    // Judged by progress and not by which specimen called, so a body and a gene egg that are both
    // finished are rewarded in one pass.
    if (Had_Body && Reserch_Body_Process >= Max_Work_slider) {
        Unit_Ledger::Note(Unit_Change::consumption);
        // One body is booked as consumed and each reward item as produced, so a reward of three
        // items notes 1 against 3.
        Unit_Ledger::Note(Unit_Change::production, static_cast<int64_t>(Exter_Material.size()));
        for (const Material_Data& item : Exter_Material) Put_On_Shelf(item);
        if (Cur_deadBody) {
            give_genes(Cur_deadBody->gene_Datas);
            // The record goes by its code; left in the list, the same body could be picked by
            // Fetch_Body again.
            if (stock)
                std::erase_if(stock->Game_All_DeadBody,
                              [code = Cur_deadBody->hasCode](const DeadBody_Base& b) { return b.hasCode == code; });
        }
        Had_Body = false;
        // Inter_Action appends to this list, so rewards left here would be paid out again with the
        // next body.
        Exter_Material.clear();
        Cur_deadBody.reset();
        Reserch_Body_Process = 0;
        ++researched_bodies;
        Play_Drop_Sound();
    }
    if (Had_gene && Reserch_Gene_Process >= Max_Work_slider) {
        Unit_Ledger::Note(Unit_Change::consumption);
        Unit_Ledger::Note(Unit_Change::production);
        // A gene egg leaves one item whatever genes it held; the genes themselves go to the
        // inventory below.
        Put_On_Shelf(Record_Of(Material_type::像肉的东西));
        if (Cur_Gene_Egg) {
            give_genes(Cur_Gene_Egg->Gene_List);
            if (stock)
                std::erase_if(stock->Game_All_Gene_Egg,
                              [code = Cur_Gene_Egg->HashCode](const Gene_Egg_Base& e) { return e.HashCode == code; });
        }
        Had_gene = false;
        Cur_Gene_Egg.reset();
        Reserch_Gene_Process = 0;
        ++researched_gene_eggs;
        Play_Drop_Sound();
    }
    // Asked once after both rewards, when everything that fits is already on the shelf.
    Ask_Unload();
}

// Asks for whatever keeps the lab from working: input material, a hauler to clear the shelf, and
// new specimens. Check_Load and Check_UnLoad record that a request was found impossible, so it is
// not tried again on every call while they are set.
void reserch_Room::Error_State() {
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    Storage_Room* store = Store();
    // Input is asked for only when none is in the lab, none is on its way and the current period
    // has run out.
    if (!Check_Load && Need_Material_type != Material_type::Null && Cur_Matterial_Count <= 0 &&
        need_Material_task <= 0 && Function_Time <= 0) {
        if (stock && tasks && stock->Check_Had_Material_type(Need_Material_Data)) {
            platform::log_info("增加任务优先级");
            ++need_Material_task;
            tasks->Add_Priority(Task_Type::Load_Item, Work_Type::搬运, 1, Need_Material_Data, nullptr, store, this);
        } else {
            Check_Load = true;
        }
    }
    if (!need_unload_task && !Check_UnLoad && storage && !storage->Material_list.empty()) {
        // With no storage room, or a full one, a hauler would have nowhere to take the items.
        if (!store || store->All_Max) {
            Check_UnLoad = true;
        } else if (tasks) {
            need_unload_task = true;
            tasks->Add_Priority(Task_Type::Unload_Item, Work_Type::搬运, 1, storage->Material_list.front(), nullptr,
                                this, store);
        }
    }
    // Workers are released while the lab waits; Check_Room_Construction asks for them again.
    if (!Cur_work_list.empty()) Remove_All_Work();
    Check_Load_Materail();
}

// The two searches are independent, so the lab can hold or await one body and one gene egg at the
// same time.
void reserch_Room::Check_Load_Materail() {
    Fetch_Body();
    Fetch_Gene_Egg();
}

// The first specimen whose unit is free in storage: one that can't be fetched
// must not hold up those behind it.
void reserch_Room::Fetch_Body() {
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    if (Had_Body || Need_Body_task || !stock || !tasks) return;
    for (const DeadBody_Base& body : stock->Game_All_DeadBody) {
        const Material_Data item = Body_Item(body);
        if (!stock->Check_Had_Material_type(item)) continue;
        // Chosen, but not yet inside: Had_Body stays false until the delivery, so Save_Room leaves
        // this body out and Cancel_Number_Count can drop it.
        Cur_deadBody = body;
        platform::log_info("Had_Dead_Body");
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, item, nullptr, Store(), this, 1);
        Need_Body_task = true;
        return;
    }
}

void reserch_Room::Fetch_Gene_Egg() {
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    if (Had_gene || Need_gene_task || !stock || !tasks) return;
    for (const Gene_Egg_Base& egg : stock->Game_All_Gene_Egg) {
        const Material_Data item = Gene_Egg_Item(egg);
        // An egg whose unit is not free in storage is passed over, and the search goes on to the
        // next.
        if (!stock->Check_Had_Material_type(item)) continue;
        Cur_Gene_Egg = egg;
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, item, nullptr, Store(), this, 1);
        Need_gene_task = true;
        return;
    }
}

// Takes a delivery: input material, a gene egg or a body is handled here, and the rest goes to the
// base room. Specimens come in both from haulers and from Set_AciData when a save is loaded.
bool reserch_Room::Inter_Action(const Material_Data& item) {
    auto* stock = Storage_Manager::Instance();
    // Need_Material_type is Null in a lab that needs no input, so without the first test an item
    // of kind Null would pass as input.
    if (item.material_Type != Material_type::Null && item.material_Type == Need_Material_type) {
        ++Cur_Matterial_Count;
        // A unit may arrive without an open request, and the count must not fall below 0.
        if (need_Material_task > 0) --need_Material_task;
        platform::log_info("enter_stop");
        Cur_Room_state = Room_state_type::stop_state;
        return true;
    }
    if (item.material_Type == Material_type::基因卵) {
        Had_gene = true;
        if (stock)
            for (const Gene_Egg_Base& egg : stock->Game_All_Gene_Egg)
                if (egg.HashCode == item.Item_Code) Cur_Gene_Egg = egg;
        // Only an awaited egg moves the state; one put in without an open request leaves it alone.
        if (Need_gene_task) {
            Need_gene_task = false;
            Cur_Room_state = Room_state_type::stop_state;
        }
        return true;
    }
    if (item.material_Type == Material_type::尸体) {
        Had_Body = true;
        // A body whose enemy type has no row in the table brings no reward items, but it is still
        // accepted and researched for its genes.
        if (const Enemy_Data* row = game_tables().enemies.Find(static_cast<Enemy_Type>(item.enemy_type))) {
            const auto reward = row->Get_Reward_Count(Record_Of(row->reserch_material));
            Exter_Material.insert(Exter_Material.end(), reward.begin(), reward.end());
        }
        if (stock)
            for (const DeadBody_Base& body : stock->Game_All_DeadBody)
                if (body.hasCode == item.Item_Code) Cur_deadBody = body;
        if (Need_Body_task) {
            Need_Body_task = false;
            Cur_Room_state = Room_state_type::stop_state;
        }
        return true;
    }
    return Room_Base::Inter_Action(item);
}

// Hands over what fits the hauler. An empty shelf, or nothing light enough, is
// no delivery: it says so instead of sending the hauler off empty-handed.
bool reserch_Room::Exter_Action(std::vector<Material_Data>& taken, float Weight) {
    if (!storage || Take_From_Shelf(taken, Weight) == 0) return false;
    // With three reward items pending, four free places let the lab go on, while three do not
    // unless the shelf is now empty.
    if (storage->Material_list.empty() || static_cast<int>(Exter_Material.size()) < storage->Free_Places())
        Cur_Room_state = Room_state_type::stop_state;
    // What was too heavy for this hauler may still be on the shelf, so another trip is asked for
    // unless one is already open.
    Ask_Unload();
    return true;
}

// Takes back a haul that will not arrive. A cancelled specimen is forgotten and the next one whose
// unit is free is requested at once, without waiting for the error state.
void reserch_Room::Cancel_Number_Count(const Material_Data& need_material) {
    const Material_type kind = need_material.material_Type;
    if (kind == Need_Material_type && kind != Material_type::Null) {
        if (need_Material_task > 0) --need_Material_task;
    } else if (kind == Material_type::尸体) {
        // With no open request, Cur_deadBody may be the body already inside, so it must be left
        // alone.
        if (!Need_Body_task) return;
        // Cleared before the new search, because Fetch_Body returns at once while a request is
        // open.
        Need_Body_task = false;
        Cur_deadBody.reset();
        Fetch_Body();
    } else if (kind == Material_type::基因卵) {
        if (!Need_gene_task) return;
        Need_gene_task = false;
        Cur_Gene_Egg.reset();
        Fetch_Gene_Egg();
    } else {
        // Only the shelf's unloading carries anything else.
        need_unload_task = false;
    }
}

void reserch_Room::Up_Room_Level(const Room_Data& record) {
    Room_Base::Up_Room_Level(record);
    // Progress is kept as it is, so a specimen already at or over the new limit is finished on its
    // next step.
    Max_Work_slider = record.Max_Work_slider;
}

void reserch_Room::Save_Room(AchiveData& archive) const {
    Reserch_Save_Data& record = archive.Reserch_room;
    // Starting from an empty record keeps a specimen of an earlier save from lingering when the
    // lab no longer holds one.
    record = Reserch_Save_Data{};
    Write_Save(record);
    // Cur_deadBody alone is not enough, since it is also set while the body is still on its way;
    // such a body is left to Restore_Lost_Units on loading.
    if (Had_Body && Cur_deadBody) {
        record.DeadBody = *Cur_deadBody;
        record.deadbody_slider = Reserch_Body_Process;
        platform::log_info(std::to_string(Reserch_Body_Process));
    }
    if (Had_gene && Cur_Gene_Egg) {
        record.Gene_Egg = *Cur_Gene_Egg;
        record.Gene_Egg_slider = Reserch_Gene_Process;
    }
    archive.gene_Data_Counts = genes.Save();
}

bool reserch_Room::Can_Creat_Egg() const {
    auto* stock = Storage_Manager::Instance();
    if (stock && stock->Get_Egg_IS_MAX()) return false;
    // Only cats in the roster count towards this limit; eggs are limited by the storage check
    // above.
    return static_cast<int>(Colony_Size()) < max_colony_cats;
}

std::shared_ptr<Egg_Base> reserch_Room::Set_New_Egg(const std::vector<Gene_Data>& egg_gene,
                                                    const Cat_Darw_Package& pacage, const std::string& cat_name) {
    platform::log_info(cat_name);
    auto egg = std::make_shared<Egg_Base>();
    egg->Inite_Egg_Data(egg_gene, pacage, cat_name);
    egg->Creat_Complite = true;
    egg->Get_Random_Bad_Gene();
    // Only the newest egg is remembered, so making another one ends the chance to cancel the egg
    // before it.
    Cur_Creat_Egg = egg;
    Material_Data item = Record_Of(Material_type::卵);
    // Can_Cancel_Egg and Cancel_Egg rebuild the item from this code to find the egg in storage.
    item.Item_Code = egg->HashCode;
    if (auto* stock = Storage_Manager::Instance()) stock->Get_New_Egg(egg, item);
    Unit_Ledger::Note(Unit_Change::production);
    Put_On_Shelf(item);
    Ask_Unload();
    return egg;
}

bool reserch_Room::Can_Cancel_Egg() const {
    auto* stock = Storage_Manager::Instance();
    if (!Cur_Creat_Egg || !stock) return false;
    const int64_t code = Cur_Creat_Egg->HashCode;
    Material_Data item = Record_Of(Material_type::卵);
    item.Item_Code = code;
    // The egg must still be listed in storage under its code; once it is gone from there it can no
    // longer be taken back.
    if (std::find(stock->Storage_Egg.begin(), stock->Storage_Egg.end(), item) == stock->Storage_Egg.end()) return false;
    // Chosen for an incubator, it is the hatchery's even before a hauler takes it.
    const auto* rooms = Room_Manager::Instance();
    const auto* hatchery = rooms ? rooms->Get_Room<Incubate_Room>(Room_name::孵化室) : nullptr;
    // With no hatchery, no incubator can have claimed the egg.
    if (!hatchery) return true;
    const bool chosen = std::find(hatchery->chosen_code.begin(), hatchery->chosen_code.end(), code) != hatchery->chosen_code.end();
    const bool inside = std::any_of(hatchery->Contain_Egg.begin(), hatchery->Contain_Egg.end(),
                                    [code](const std::shared_ptr<Egg_Base>& e) { return e && e->HashCode == code; });
    return !chosen && !inside;
}

bool reserch_Room::Cancel_Egg() {
    if (!Cur_Creat_Egg) {
        platform::log_error("该蛋不存在");
        return false;
    }
    auto* stock = Storage_Manager::Instance();
    Storage_Room* store = Store();
    // Passing Can_Cancel_Egg also proves that stock is not null, which is why it is used below
    // without a test of its own.
    if (!Can_Cancel_Egg() || !store) return false;
    Material_Data item = Record_Of(Material_type::卵);
    item.Item_Code = Cur_Creat_Egg->HashCode;
    store->Take_Out(item);
    Unit_Ledger::Note(Unit_Change::consumption);
    for (const Gene_Data& gene : Cur_Creat_Egg->Gene_List) genes.Get_New_Gene(gene);
    // The egg is let go last, as the item code, the returned genes and this call all read it
    // through Cur_Creat_Egg.
    stock->Remove_Egg(Cur_Creat_Egg.get());
    Cur_Creat_Egg.reset();
    return true;
}

// Gives the cat the sterility gene from the table of bad genes. It returns false and changes
// nothing when the cat already has that gene or the table has no such entry.
bool reserch_Room::Sterilise(Cat_Control& cat) {
    const auto sterile = [](const Gene_Data& g) { return g.gene_name == Gene_Name::绝育; };
    if (std::any_of(cat.gene_Datas.begin(), cat.gene_Datas.end(), sterile)) return false;
    const auto& bad = Gene_Manager::instatnce().gene_table.Gene_bad_Data_List;
    const auto found = std::find_if(bad.begin(), bad.end(), sterile);
    if (found == bad.end()) return false;
    cat.Add_new_Gene(*found);
    if (auto* audio = Audio_Manager::Instance()) audio->Player_Random_Cat(100);
    Play_UI("UI_大按钮通用");
    return true;
}

bool reserch_Room::Dissolve(Cat_Control& cat) {
    auto* stock = Storage_Manager::Instance();
    Storage_Room* store = Store();
    // The last cat cannot be dissolved: a colony of two may lose one, a colony of one may not.
    if (!stock || !store || Colony_Size() <= 1) return false;
    Play_UI("UI_大按钮通用");
    Gene_Egg_Base egg;
    // The genes and the name are read while the cat is still alive, so Dead_Action has to come
    // last.
    egg.inite_Gene_Egg(cat.gene_Datas, cat.Data.Get_Cat_Name());
    // The lab needs both halves: this record, which Fetch_Gene_Egg walks, and the unit put into
    // the storage room below, which a hauler can fetch.
    stock->Game_All_Gene_Egg.push_back(egg);
    Unit_Ledger::Note(Unit_Change::production);
    store->Inter_Action(Gene_Egg_Item(egg));
    cat.Dead_Action();
    return true;
}
