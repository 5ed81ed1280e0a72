// Eggs becoming cats on the real colony: the stand-in player, the hatchery's save,
// and the hatchery and storage windows that the player picks eggs with.
#include <algorithm>
#include <functional>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "game/Game_Manager.h"
#include "data/Game_Tables.h"
#include "game/Autoplay.h"
#include "game/Autoplay_Hatchery.h"
#include "game/Game_Save.h"
#include "genetics/Gene_Manager.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Incubate_View.h"
#include "rooms/Incubate_panel.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_Room.h"
#include "rooms/Storage_panel.h"
#include "support/Game_Scene_Fixture.h"
#include "support/Recording_Output.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"

namespace {

// Shared ground for the hatchery tests: it boots the game with a recording audio output and keeps
// pointers to the rooms, managers and windows under test. The scene owns what they point to, so a
// test that loads the scene again must call Find() before using them.
class Hatchery : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        // The recorder is set before boot(), so it is already in place when the colony comes up.
        engine->audio().set_output(&output);
        boot();
        Find();
    }
    // The stand-in player without its battles, whose dead would hide the colony's growth.
    void Add_Peaceful_Autoplay() {
        // The edit touches this one component's decision list only. A scene load drops the
        // component, so a test that loads must call this again.
        auto& player = engine->scene().create("Autoplay").add<Autoplay>();
        std::erase_if(player.decisions, [](const Autoplay_Decision& d) { return d.name == "battle"; });
    }
    // Looks everything up afresh, at boot and after each scene load. The ASSERT at the end leaves
    // only this function: called from a test body, a failure is recorded but the body runs on.
    void Find() {
        hatchery = Room_Manager::Instance()->Get_Room<Incubate_Room>(Room_name::孵化室);
        stock = Storage_Manager::Instance();
        store = stock->Get_storage_Room();
        ui = UI_Manager::Instance();
        hatchery_panel = ui->Get_panel<Incubate_panel>(Panel_name::Incubate);
        storage_panel = ui->Get_panel<Storage_panel>(Panel_name::Storage);
        ASSERT_TRUE(hatchery && store && hatchery_panel && storage_panel);
    }
    // An egg is stored as the general egg material with the egg's own HashCode as Item_Code. That
    // code keeps two eggs apart, so Count_Of(Unit(egg)) is 1 or 0 for that very egg however many
    // others are in storage.
    Material_Data Unit(const Egg_Base& egg) const {
        Material_Data unit = game_tables().material.Get_Material_data(Material_type::卵);
        unit.Item_Code = egg.HashCode;
        return unit;
    }
    // Puts an egg straight into storage, with no cats conceiving it. The caller shares the object
    // with the game, so changing Max_Incubate_Value on it changes the real incubation, and its
    // progress can be read back. After a scene load the game holds other objects, which must be
    // matched by HashCode.
    std::shared_ptr<Egg_Base> Stored_Egg(const std::string& name = "小_花") {
        const auto& pool = Gene_Manager::instatnce().gene_table.Gene_normal_Data_List;
        auto egg = std::make_shared<Egg_Base>();
        egg->Inite_Egg_Data({pool.front(), pool.back()}, game_tables().looks.Get_Random_Modle(), name);
        store->Store_Egg(egg, Unit(*egg));
        return egg;
    }
    // Takes one unit out by hand, locking it first and then removing it, with no cat involved. A
    // plain material loses its window slot with its last unit, while an egg keeps its slot, shown
    // as locked.
    void Take_Out(const Material_Data& item) {
        stock->Lock_Material_type(item);
        store->Exter_Action(item);
    }
    // Applies the level's table row directly, without the upgrade window. Levels count from 0, and
    // for the hatchery level 1 means two slots and level 2 reaches slot index 2.
    void Level_Up(Room_Base& room, int level) {
        room.Up_Room_Level(Room_Manager::Instance()->room_data_table.Get_Room_Data(level, room.rom_name));
    }
    // Steps the game frame by frame until the condition holds or max_seconds of game time have
    // passed. The condition is tested before each step, so one that already holds costs no frame,
    // and once more after the last step. It runs many times and may store what it found, as the
    // hauler search does.
    template <class F>
    bool Run_Until(F condition, double max_seconds) {
        for (double t = 0; t < max_seconds; t += platform::headless::frame_time) {
            if (condition()) return true;
            engine->step(platform::headless::frame_time);
        }
        return condition();
    }
    // The storage window's slot of an egg, or none.
    Slot_Base* Egg_Slot(const Egg_Base& egg) const { return storage_panel->Slot_Of(Unit(egg)); }

    // Keeps the names of the sounds played. take() hands them over and empties the list, so each
    // check sees only the sounds since the last one.
    Recording_Output output;
    Incubate_Room* hatchery = nullptr;
    Storage_Manager* stock = nullptr;
    Storage_Room* store = nullptr;
    UI_Manager* ui = nullptr;
    Incubate_panel* hatchery_panel = nullptr;
    Storage_panel* storage_panel = nullptr;
};

// Listener for the spawn event. The position is copied at the moment of birth because the cat
// walks off afterwards. The cat pointers do not outlast their scene, so tests ask only whether
// there are any.
struct Births {
    std::vector<Cat_Control*> cats;
    std::vector<platform::Vec3> at;
    void on(Cat_Control* cat) {
        cats.push_back(cat);
        at.push_back(cat->object().position());
    }
};

// Conceived in the rest room, picked by the stand-in player, carried, incubated and hatched.
TEST_F(Hatchery, OnlyTheStandInPlayerHatchesEggsAndTheColonyRenews) {
    for (const bool autoplay : {false, true}) {
        SCOPED_TRACE(autoplay ? "autoplay" : "left alone");
        // SetUp has already run once before the test body, so each pass first tears down the
        // colony that is standing. The last one is left for the framework's own TearDown.
        TearDown();
        SetUp();
        if (autoplay) Add_Peaceful_Autoplay();
        Births births;
        // The listener holds the address of births, so the object must stay where it is. It is
        // registered once and goes on hearing births after the scene load below.
        EventManager::instatnce().AddEvent("Cat_Spawn_Event", Event_Listener<Cat_Control*>::of(&births, &Births::on));
        // Halfway the game is saved and loaded; the player comes back with it.
        run_game_seconds(15 * 60);
        // Set aside now, because births is emptied after the load and the first half's hatchings
        // would be lost with it.
        std::vector<platform::Vec3> born_at = births.at;
        Save_Game_Data(*ArchiveData_manager::Instance());
        engine->load_scene_now("Game");
        // A step of zero length lets the loaded scene come up without game time passing. Find()
        // and the clearing of births have to wait until after it.
        engine->step(0);
        Find();
        births = {};  // the restored cats are no births
        if (autoplay) Add_Peaceful_Autoplay();
        run_game_seconds(15 * 60);
        born_at.insert(born_at.end(), births.at.begin(), births.at.end());
        if (!autoplay) {
            EXPECT_TRUE(born_at.empty());
            continue;
        }
        ASSERT_FALSE(born_at.empty());
        // Positions from before the load are compared with the reloaded hatchery too, so this also
        // expects the room to stand in the same place after loading.
        for (const platform::Vec3& at : born_at) EXPECT_EQ(at, hatchery->Inter_Position());
        // Births alone would not prove renewal: at the end there must be more cats than the colony
        // started with.
        EXPECT_GT(Game_Manager::Instance()->All_Cat.size(), static_cast<size_t>(Game_Manager::starter_cat_count));
    }
}

// The hauler of a chosen egg is called off before it picks the egg up: the egg goes
// back to storage, the slot asks for it again at once, and it still hatches.
TEST_F(Hatchery, ADroppedFetchIsAskedForAgainAndTheEggStillHatches) {
    // Two different ways to lose a hauler: the first removes the cat, the second leaves it alive
    // but unwilling to haul. Either way another cat has to finish the job.
    const std::pair<const char*, std::function<void(Cat_Control&)>> ways[] = {
        {"the hauler dies", [](Cat_Control& cat) { cat.Dead_Action(); }},
        {"hauling set to 0", [](Cat_Control& cat) { cat.Set_Work_Priority(Work_Type::搬运, 0); }},
    };
    for (const auto& [name, call_off] : ways) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        Births births;
        EventManager::instatnce().AddEvent("Cat_Spawn_Event", Event_Listener<Cat_Control*>::of(&births, &Births::on));
        auto egg = Stored_Egg();
        // Chooses the egg for slot 0 without going through the windows. This is what raises the
        // Load_Item task searched for below.
        hatchery->Set_Number_Value(egg->HashCode, 0);
        Cat_Control* hauler = nullptr;
        // Catches the short time between a cat taking the fetch and picking the egg up: the task
        // is the cat's current one but its paws are still empty. The match is left in hauler for
        // the code that calls it off.
        const auto fetching = [&] {
            for (Cat_Control* cat : Game_Manager::Instance()->All_Cat)
                if (cat->Cur_Task && cat->Cur_Task->type == Task_Type::Load_Item &&
                    cat->Cur_Task->material_data == Unit(*egg) && cat->Contain_Material_Item.empty())
                    hauler = cat;
            return hauler != nullptr;
        };
        ASSERT_TRUE(Run_Until(fetching, 60));
        // The count is 0 although no cat holds the egg yet, so Count_Of tells how many units are
        // still free to be asked for, not how many lie in the room.
        ASSERT_EQ(stock->Count_Of(Unit(*egg)), 0) << "promised to the hauler";
        call_off(*hauler);
        run_game_seconds(1);
        EXPECT_TRUE(hatchery->Contain_Egg[0] && hatchery->Contain_Egg[0]->HashCode == egg->HashCode);
        // By now the renewed request may still be waiting for a cat or may already have been taken
        // by one, so both pools are searched and either counts.
        const auto& open = Task_Manager::Instance()->IdleTask_pool;
        const auto& running = Task_Manager::Instance()->RunTask_pool;
        const auto asks = [&](const Task_List& pool) {
            for (const Task_data* task : pool)
                if (task->type == Task_Type::Load_Item && task->material_data == Unit(*egg)) return true;
            return false;
        };
        EXPECT_TRUE(asks(open) || asks(running)) << "asked for again";
        ASSERT_TRUE(Run_Until([&] { return !births.cats.empty(); }, 300));
        EXPECT_EQ(births.at.front(), hatchery->Inter_Position());
        EXPECT_TRUE(hatchery->Slot_Free(0));
    }
}

// A slot waiting for its egg can be chosen again: the old fetch is called off and
// the egg it waited for is offered once more.
TEST_F(Hatchery, APendingSlotTappedIsChosenAgain) {
    auto first = Stored_Egg();
    auto second = Stored_Egg();
    hatchery->Set_Number_Value(first->HashCode, 0);
    ASSERT_TRUE(Run_Until([&] { return stock->Count_Of(Unit(*first)) == 0; }, 60)) << "a hauler is on its way";
    // A tap on a waiting slot does two things: it calls off the fetch, which frees the first egg
    // again, and it opens the storage window for picking.
    hatchery_panel->Click_Slot(0);
    ASSERT_TRUE(storage_panel->Open_egg);
    EXPECT_EQ(stock->Count_Of(Unit(*first)), 1) << "the called-off fetch gave the egg back";
    ASSERT_NE(Egg_Slot(*first), nullptr);
    EXPECT_TRUE(Egg_Slot(*first)->root->active_self()) << "offered again";
    Egg_Slot(*second)->Set_Selecton_Item();
    // While the window is open for picking, its upgrade button confirms the choice, so this call
    // puts the selected egg into slot 0 and does not open an upgrade.
    storage_panel->Open_up_level_panel();
    EXPECT_EQ(hatchery->Slot_Of(second->HashCode), 0);
    EXPECT_EQ(hatchery->Slot_Of(first->HashCode), -1);
    ASSERT_TRUE(Run_Until([&] { return hatchery->egg_modle[0].had_egg; }, 180));
    EXPECT_EQ(hatchery->Contain_Egg[0]->HashCode, second->HashCode);
    // A few seconds more, so that a fetch left over from the first choice would have time to show
    // itself.
    run_game_seconds(5);
    EXPECT_EQ(stock->Count_Of(Unit(*first)), 1) << "the first egg stays in storage";
}

// The stand-in player gives a slot that has waited too long for its egg another one.
TEST_F(Hatchery, TheStandInPlayerChoosesAgainForASlotThatWaitsTooLong) {
    // With nobody hauling, the chosen egg is never fetched and the slot stays waiting.
    for (Cat_Control* cat : Game_Manager::Instance()->All_Cat) cat->Set_Work_Priority(Work_Type::搬运, 0);
    auto first = Stored_Egg();
    Autoplay_Hatchery player;
    player.Step();
    ASSERT_EQ(hatchery->Slot_Of(first->HashCode), 0) << "nobody hauls: it waits";
    // Stored only after the first choice, so that the first Step() had a single egg to pick and
    // this one is there as the replacement.
    auto second = Stored_Egg();
    double& clock = Game_Manager::Instance()->Cur_Game_time;
    // The wait is now half of patience, which must change nothing. Adding a whole patience below
    // makes it one and a half, past the limit, and the next Step() swaps the egg.
    clock += Autoplay_Hatchery::patience / 2;
    player.Step();
    EXPECT_EQ(hatchery->Slot_Of(first->HashCode), 0) << "still patient";
    clock += Autoplay_Hatchery::patience;
    player.Step();
    EXPECT_EQ(hatchery->Slot_Of(second->HashCode), 0);
    EXPECT_EQ(hatchery->Slot_Of(first->HashCode), -1);
}

// The parameter says where the second egg is when the game is saved: true for in a hauler's paws,
// false for still in storage.
class HatcherySave : public Hatchery, public ::testing::WithParamInterface<bool> {};

// Slots 0 and 2 come back as 0 and 1, as the save lists them, and no egg comes back
// twice: the one still on its way is neither in storage nor on the floor.
TEST_P(HatcherySave, EggsInSlotsZeroAndTwoComeBackInZeroAndOneAndNowhereElse) {
    const bool in_paws = GetParam();
    // Slot 2 exists only from this level on, and the test needs a gap at slot 1.
    Level_Up(*hatchery, 2);
    auto lying = Stored_Egg();
    lying->Max_Incubate_Value = 600;  // still incubating when the save is made
    auto coming = Stored_Egg();
    hatchery->Set_Number_Value(lying->HashCode, 0);
    ASSERT_TRUE(Run_Until([&] { return hatchery->egg_modle[0].had_egg; }, 180));
    hatchery->Set_Number_Value(coming->HashCode, 2);
    const auto carried = [&] {
        for (const Cat_Control* cat : Game_Manager::Instance()->All_Cat)
            for (const Material_Data& item : cat->Contain_Material_Item)
                if (item == Unit(*coming)) return true;
        return false;
    };
    // Without this wait no frame runs between choosing the egg and saving, so no cat can have
    // fetched it yet.
    if (in_paws) {
        ASSERT_TRUE(Run_Until(carried, 180));
    }
    // Read before the load, since the egg that comes back is another object. The old one stays
    // alive through the test's own pointer but no longer incubates.
    const float done = lying->Cur_Incubate_Value;
    Save_Game_Data(*ArchiveData_manager::Instance());
    // The save lists the eggs in slot order without gaps or slot numbers, so slot 2 becomes the
    // second entry. The egg still on its way is listed like the one already lying in its slot.
    EXPECT_EQ(ArchiveData_manager::Instance()->Load_Data().incubate_room.Egg_list,
              (std::vector<Material_Data>{Unit(*lying), Unit(*coming)}));

    engine->load_scene_now("Game");
    engine->step(0);
    Find();
    ASSERT_TRUE(hatchery->Contain_Egg[0] && hatchery->Contain_Egg[1]);
    EXPECT_EQ(hatchery->Contain_Egg[0]->HashCode, lying->HashCode);
    EXPECT_EQ(hatchery->Contain_Egg[1]->HashCode, coming->HashCode);
    // The egg that was on its way comes back already lying in its slot, with no fetch left to
    // finish.
    EXPECT_TRUE(hatchery->egg_modle[0].had_egg && hatchery->egg_modle[1].had_egg);
    EXPECT_TRUE(hatchery->Slot_Free(2));
    EXPECT_NEAR(hatchery->Contain_Egg[0]->Cur_Incubate_Value, done, 0.1f);
    // Each egg must be missing from storage and from the floor, and be in the list of the game's
    // eggs exactly once.
    for (const auto& egg : {lying, coming}) {
        EXPECT_EQ(stock->Count_Of(Unit(*egg)), 0) << "not in storage as well";
        const auto& loose = Task_Manager::Instance()->All_Abanden_Item;
        EXPECT_TRUE(std::none_of(loose.begin(), loose.end(), [&](const Abanden_Item* item) { return item->Data == Unit(*egg); }))
            << "not on the floor as well";
        EXPECT_EQ(std::count_if(stock->Game_All_Egg.begin(), stock->Game_All_Egg.end(),
                                [&](const auto& e) { return e->HashCode == egg->HashCode; }),
                  1);
    }
    // The cats get a minute of work after the load, because a wrongly restored carry could drop
    // its egg only once they move again.
    run_game_seconds(60);
    for (const Abanden_Item* item : Task_Manager::Instance()->All_Abanden_Item)
        EXPECT_TRUE(item->Data != Unit(*lying) && item->Data != Unit(*coming));
}

INSTANTIATE_TEST_SUITE_P(OnItsWay, HatcherySave, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InAHaulersPaws" : "StillInStorage"; });

TEST_F(Hatchery, PanelSlotsShowTimeLeftAndFill) {
    // Part seconds are cut off, not rounded, so 9.9 gives 00:09. 61 splits into one minute and one
    // second, and a time below zero is shown as 00:00.
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {0, "00:00"}, {9.9f, "00:09"}, {61, "01:01"}, {600, "10:00"}, {-1, "00:00"}})
        EXPECT_EQ(Incubate_panel::Time_Text(seconds), text);

    // The window holds more slots than the level allows and hides the rest, so the visible ones
    // are counted, not the size of the list.
    EXPECT_EQ(std::count_if(hatchery_panel->slots.begin(), hatchery_panel->slots.end(),
                            [](const Egg_slot& slot) { return slot.root->active_self(); }),
              hatchery->Max_Incubate_Count);
    auto egg = Stored_Egg();
    hatchery_panel->Click_Slot(0);
    ASSERT_TRUE(storage_panel->Open_egg);
    Egg_Slot(*egg)->Set_Selecton_Item();
    storage_panel->Open_up_level_panel();
    const Egg_slot& slot = hatchery_panel->slots[0];
    EXPECT_TRUE(slot.Is_Selecton());
    EXPECT_EQ(slot.icon->color, Incubate_panel::pending_color);
    // Cur_Egg() stays null while the slot merely waits and is set once the egg has arrived. Until
    // then the icon keeps the pending colour checked above.
    ASSERT_TRUE(Run_Until([&] { return slot.Cur_Egg() != nullptr; }, 180));
    // Some progress has to build up first, or the fill would be compared at nearly zero.
    run_game_seconds(5);
    EXPECT_EQ(slot.time_text->text, Incubate_panel::Time_Text(egg->Max_Incubate_Value - egg->Cur_Incubate_Value));
    EXPECT_FLOAT_EQ(slot.fill->fill_amount(), egg->Cur_Incubate_Value / egg->Max_Incubate_Value);
    EXPECT_EQ(slot.icon->color, (platform::Color{1, 1, 1, 1}));
    Level_Up(*hatchery, 1);
    EXPECT_TRUE(hatchery_panel->slots[1].root->active_self()) << "a level adds a slot";
}

TEST_F(Hatchery, BayShowsAnIncubatorPerSlotWithItsEggRocking) {
    const Incubate_View* view = hatchery->object().get<Incubate_View>();
    ASSERT_NE(view, nullptr);
    Level_Up(*hatchery, 1);
    auto egg = Stored_Egg();
    egg->Max_Incubate_Value = 600;
    // Slot 1 is used so that cell 0 stays an empty incubator to compare with.
    hatchery->Set_Number_Value(egg->HashCode, 1);
    ASSERT_TRUE(Run_Until([&] { return hatchery->egg_modle[1].had_egg; }, 180));
    hatchery->Set_Modle_outline(1);
    // Gives the view time to move, since the egg's rotation and the water's offset are both
    // checked for having left 0.
    run_game_seconds(0.3);
    const auto& cells = view->incubators();
    EXPECT_TRUE(cells[0].root->active_self() && cells[1].root->active_self());
    EXPECT_FALSE(cells[2].root->active_self()) << "two slots at this level";
    EXPECT_FALSE(cells[0].egg->object().active_self());
    EXPECT_TRUE(cells[1].egg->object().active_self());
    EXPECT_NE(cells[1].egg->object().local_rotation, 0) << "it rocks while incubating";
    EXPECT_FLOAT_EQ(cells[0].stand->inner_outline_thickness, 1);
    EXPECT_NE(cells[0].water->main_tex_offset.x, 0) << "the water scrolls";
}

TEST_F(Hatchery, StorageSlotsShowCountsAndAreReused) {
    const Material_Data meat = game_tables().material.Get_Material_data(Material_type::像肉的东西);
    store->Inter_Action(meat);
    Slot_Base* slot = storage_panel->Slot_Of(meat);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->count_badge->active_self()) << "no badge for one";
    store->Inter_Action(meat);
    EXPECT_TRUE(slot->count_badge->active_self());
    EXPECT_EQ(slot->count_text->text, "2");
    // The second removal empties the slot: it is hidden and no longer found for meat, but the
    // object is kept, so the pointer stays good and the medicine below lands in the same one.
    Take_Out(meat);
    Take_Out(meat);
    EXPECT_EQ(storage_panel->Slot_Of(meat), nullptr);
    EXPECT_FALSE(slot->root->active_self());
    const Material_Data medicine = game_tables().material.Get_Material_data(Material_type::似乎是药的东西);
    store->Inter_Action(medicine);
    EXPECT_EQ(storage_panel->Slot_Of(medicine), slot) << "the freed slot is reused";
    Material_Data body = game_tables().material.Get_Material_data(Material_type::尸体);
    // The code 777 ties the stored unit to its entry in the list of bodies. The entry is added
    // before the unit, so it is already there when the window shows the body.
    body.Item_Code = 777;
    stock->Game_All_DeadBody.push_back({3, body, 1, {}, 777});
    store->Inter_Action(body);
    EXPECT_EQ(storage_panel->Slot_Of(body)->root->parent()->parent(), storage_panel->pages[2]) << "bodies on the third page";

    storage_panel->Open_panel();
    // This slot held meat at first and now holds the medicine, so the details shown must be the
    // new item's.
    slot->Set_Selecton_Item();
    EXPECT_TRUE(storage_panel->item_box->active_self());
    EXPECT_EQ(storage_panel->item_name->text, "似乎是药的东西");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with its label.
    EXPECT_EQ(storage_panel->item_weight->text.rfind("重量:", 0), 0u);
    EXPECT_EQ(storage_panel->item_descrip->text.rfind("描述:", 0), 0u);
    EXPECT_EQ(storage_panel->item_use->text.rfind("作用:", 0), 0u);
    slot->Set_Selecton_Item();
    EXPECT_FALSE(storage_panel->item_box->active_self()) << "a second tap deselects";

    auto egg = Stored_Egg("阿_咪");
    storage_panel->Swich_Btn(1);
    Egg_Slot(*egg)->Set_Selecton_Item();
    ASSERT_TRUE(storage_panel->gene_box->active_self());
    EXPECT_EQ(storage_panel->gene_title->text, "阿咪");
    // Rows follow the order of Gene_List, and the gene's rarity is the index into the colour
    // table. The name's underscore, which parts it in the data, is left out of the title above.
    for (size_t i = 0; i < egg->Gene_List.size(); ++i) {
        const Gene_Data& gene = egg->Gene_List[i];
        EXPECT_EQ(storage_panel->had_gene_item[i].text->text, enum_name(gene.gene_name));
        EXPECT_EQ(storage_panel->had_gene_item[i].text->color,
                  storage_panel->rare_color[static_cast<size_t>(gene.gene_rare)]);
    }
    storage_panel->Swich_Btn(2);
    storage_panel->Slot_Of(body)->Set_Selecton_Item();
    EXPECT_EQ(storage_panel->gene_title->text, "星云") << "a body is titled with its enemy kind";
}

TEST_F(Hatchery, EggPickingOffersOnlyEggsInStorageNotChosenElsewhere) {
    Level_Up(*hatchery, 2);
    auto first = Stored_Egg();
    auto second = Stored_Egg();
    auto away = Stored_Egg();
    // An egg taken out keeps its slot in the window, locked, which gives the refusals below
    // something to tap.
    Take_Out(Unit(*away));  // on its way somewhere: locked
    EXPECT_TRUE(Egg_Slot(*away)->on_lock);

    hatchery_panel->Click_Slot(0);
    ASSERT_TRUE(storage_panel->Open_egg);
    EXPECT_EQ(storage_panel->up_level_text->text, "确  定");
    EXPECT_FALSE(storage_panel->tabs[0]->object().active_self());
    EXPECT_TRUE(storage_panel->pages[1]->active_self());
    // A locked egg acts disabled and says why on screen, not only with a sound.
    output.plays.clear();
    Egg_Slot(*away)->Set_Selecton_Item();
    EXPECT_EQ(output.take(), (std::vector<std::string>{"UI_阻止按钮"}));
    EXPECT_EQ(Notice_Board::Instance()->Current(), Storage_panel::egg_on_way_text);
    EXPECT_EQ(storage_panel->Cur_Slot, nullptr) << "a locked egg can't be chosen";
    EXPECT_TRUE(Egg_Slot(*away)->lock_mask->active_self());
    // Confirming with nothing selected is refused with the same sound, and slot 0 is left without
    // an egg to wait for.
    storage_panel->Open_up_level_panel();
    EXPECT_EQ(output.take(), (std::vector<std::string>{"UI_阻止按钮"}));
    EXPECT_FALSE(hatchery->Slot_Waiting(0));
    Egg_Slot(*first)->Set_Selecton_Item();
    // Forgets the sounds of selecting the egg, so that the first one taken below comes from
    // confirming. Only the first is compared, as others may follow it.
    output.plays.clear();
    storage_panel->Open_up_level_panel();
    EXPECT_EQ(output.take().front(), "UI_物品置入");
    EXPECT_FALSE(storage_panel->Is_Open());
    EXPECT_EQ(hatchery->Slot_Of(first->HashCode), 0);

    hatchery_panel->Click_Slot(1);
    EXPECT_FALSE(Egg_Slot(*first)->root->active_self()) << "chosen for slot 0";
    EXPECT_TRUE(Egg_Slot(*second)->root->active_self());
    // Closing without a choice also ends picking: the hidden egg, the tabs and the button's
    // upgrade label all come back.
    storage_panel->Close_panel();
    EXPECT_TRUE(Egg_Slot(*first)->root->active_self()) << "back once picking ends";
    EXPECT_EQ(storage_panel->up_level_text->text, "设施升级");
    EXPECT_TRUE(storage_panel->tabs[0]->object().active_self());
}

TEST_F(Hatchery, EggCounterFollowsTheStockAndTheStorageLevel) {
    // The storage holds four eggs at its first level, so three leave room for one and the tip
    // stays hidden until the fourth. The next level raises the limit to eight, which must update
    // the text with no egg coming or going.
    for (int i = 0; i < 3; ++i) Stored_Egg();
    EXPECT_EQ(storage_panel->egg_count_text->text, "3/4");
    EXPECT_FALSE(storage_panel->egg_full_tip->active_self());
    Stored_Egg();
    EXPECT_EQ(storage_panel->egg_count_text->text, "4/4");
    EXPECT_TRUE(storage_panel->egg_full_tip->active_self());
    Level_Up(*store, 1);
    EXPECT_EQ(storage_panel->egg_count_text->text, "4/8") << "refreshed by the upgrade";
    EXPECT_FALSE(storage_panel->egg_full_tip->active_self());

    storage_panel->Open_panel();
    // Outside picking, the same button that confirms an egg leads to the upgrade window. It is
    // clicked here as a real button, so its wiring is tested too.
    storage_panel->Up_level_btn->get<platform::Button>()->click();
    ASSERT_TRUE(ui->up_level_panel->Is_Open()) << "storage's upgrade is reached from its window";
}

}  // namespace
