// The game save on the real colony: a busy colony (every room at work, haulers
// carrying, eggs incubating, a specimen under research) saved, loaded and saved again
// writes the same file field by field; what a reload used to lose (promised units,
// the cats' lives and names, the rest room's eggs, eggs' looks) comes back.
#include <algorithm>
#include <cmath>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/Archive_Json.h"
#include "core/ArchiveData_manager.h"
#include "data/Enemy_Data.h"
#include "data/Game_Tables.h"
#include "game/Autoplay.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "genetics/Cat_Modle.h"
#include "rooms/Creat_Room.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"
#include "support/Archive_Diff.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class GameSave : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
    }
    AchiveData Save() {
        EXPECT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
        return ArchiveData_manager::Instance()->Load_Data();
    }
    // The colony scene again, from the save, with its starts run and no time passed.
    void Reload() {
        engine->load_scene_now("Game");
        engine->step(0);
    }
    static Game_Manager& game() { return *Game_Manager::Instance(); }
    static Storage_Manager& stock() { return *Storage_Manager::Instance(); }
    static Sleep_Room& rest() { return *Room_Manager::Instance()->Get_Room<Sleep_Room>(Room_name::休息室); }
    static Creat_Room& creat() { return *Room_Manager::Instance()->Get_Room<Creat_Room>(Room_name::自动生产); }
    // Units in storage, promised ones included.
    static int Held(Material_type kind) {
        int n = stock().Get_Material_Count(kind);
        for (const Material_Data& item : stock().Lock_Material) n += item.material_Type == kind ? 1 : 0;
        return n;
    }
    static std::shared_ptr<Egg_Base> New_Egg(std::vector<Gene_Data> genes) {
        auto egg = std::make_shared<Egg_Base>();
        egg->Inite_Egg_Data(genes, game_tables().looks.Get_Random_Modle(), "小_蛋");
        return egg;
    }
    static Material_Data Egg_Item(const Egg_Base& egg) { return rest().Egg_Item(egg); }
    static bool Workshop_Mid_Line(const AchiveData& probe) {
        for (const Functrion_Line_Data& line : probe.function_room.Creat_line_Data_s)
            if (line.Creat_slider > 0) return true;
        return false;
    }
    // A body from a battle, the way the battle's end brings it home.
    static void Add_Body(Enemy_Type kind) {
        const Enemy_Data& row = *game_tables().enemies.Find(kind);
        const DeadBody_Base body = row.Make_Dead_Body(game().Get_Material_data(row.reserch_material));
        stock().Game_All_DeadBody.push_back(body);
        Material_Data item = game().Get_Material_data(Material_type::尸体);
        item.Item_Code = body.hasCode;
        item.enemy_type = body.enemy_name;
        stock().Get_storage_Room()->Inter_Action(item);
    }
    static bool Hauling() {
        return std::any_of(game().All_Cat.begin(), game().All_Cat.end(),
                           [](const Cat_Control* cat) { return !cat->Contain_Material_Item.empty(); });
    }
};

// The game save passes on a failed write as the archive's own save does.
TEST_F(GameSave, FailedWriteIsReported) {
    Log_Capture log;
    write_text(save_dir->file("not-a-folder"), "");
    platform::set_data_dir(save_dir->file("not-a-folder/data"));
    EXPECT_FALSE(Save_Game_Data(*ArchiveData_manager::Instance()));
    EXPECT_EQ(log.errors().back(), "AchiveData: the save could not be written");
}

TEST_F(GameSave, BusyColonyComesBackFieldByField) {
    // The stand-in player keeps the workshop and the hatchery busy; the lab takes the bodies by itself.
    // No battles: a stopped colony hauls nothing.
    auto& player = engine->scene().create("Autoplay").add<Autoplay>();
    std::erase_if(player.decisions, [](const Autoplay_Decision& d) { return d.name == "battle"; });
    for (Enemy_Type kind : {Enemy_Type::菜汪, Enemy_Type::菜汪}) Add_Body(kind);
    run_game_seconds(8 * 60);
    ASSERT_TRUE(run_until(
        [] {
            AchiveData probe;
            Room_Manager::Instance()->Write_Save(probe);
            return Hauling() && !stock().Lock_Material.empty() && Workshop_Mid_Line(probe) &&
                   !probe.incubate_room.Egg_list.empty() && probe.Reserch_room.deadbody_slider > 0;
        },
        30 * 60));
    Game_Manager& g = game();
    g.All_Cat[0]->Data.Cat_front_name = "阿";
    g.All_Cat[0]->Data.Cat_name = "橘";
    g.All_Cat[1]->Set_Work_Priority(Work_Type::生产, 0);
    g.All_Cat[2]->Set_Work_Priority(Work_Type::搬运, 2);
    g.All_Cat[3]->On_Battle_Cat = true;
    // An egg in storage and one waiting on the rest room's shelf.
    auto stored = New_Egg({});
    Storage_Room& store = *stock().Get_storage_Room();
    store.Store_Egg(stored, Egg_Item(*stored));

    const AchiveData before = Save();
    // The colony is busy at the moment of the save, or the comparison proves little.
    EXPECT_FALSE(before.All_Abanden_list.empty()) << "what the haulers carry";
    EXPECT_GT(before.creat_room.verage_process + before.creat_room.battary_process + before.creat_room.oil_process, 0);
    EXPECT_LT(before.All_Cat_Data[0].Cur_life, 100) << "the cats have aged";
    EXPECT_FALSE(before.incubate_room.Egg_list.empty()) << "an egg incubating";
    EXPECT_NE(before.Reserch_room.DeadBody.hasCode, 0) << "a specimen under research";
    EXPECT_FALSE(before.gene_Data_Counts.empty());

    Reload();
    const AchiveData after = Save();
    // An egg chosen for an incubator, still in storage or in a hauler's arms, is in
    // its incubator after the load: neither in storage nor on the floor.
    AchiveData expected = before;
    const auto chosen = [&](const Material_Data& item) {
        const auto& eggs = before.incubate_room.Egg_list;
        return std::find(eggs.begin(), eggs.end(), item) != eggs.end();
    };
    std::erase_if(expected.All_Abanden_list, [&](const Abanden_point& loose) { return chosen(loose.Material); });
    std::erase_if(expected.Storage_stack, [&](const Material_Count& stack) { return chosen(stack.Material); });
    EXPECT_EQ(archive_diff::differences(expected, after), std::vector<std::string>{});
    EXPECT_EQ(game().All_Cat[0]->Data.Get_Cat_Name(), "阿橘");
}

// A unit promised to a fetch is still in storage: the save keeps it.
TEST_F(GameSave, PromisedUnitsAreNotLostToASave) {
    ASSERT_TRUE(run_until([] { return !stock().Lock_Material.empty(); }, 20 * 60)) << "some room fetches from storage";
    const Material_type kind = stock().Lock_Material.front().material_Type;
    const int held = Held(kind);
    Save();
    Reload();
    EXPECT_EQ(Held(kind), held);
}

// A cat's remaining life is saved: it dies on the clip it would have died on.
TEST_F(GameSave, CatsAgeOnFromTheirSavedLife) {
    run_game_seconds(30 * 60);
    std::vector<float> life;
    for (const Cat_Control* cat : game().All_Cat) life.push_back(cat->Data.Get_Add_life());
    Save();
    Reload();
    ASSERT_EQ(game().All_Cat.size(), life.size());
    for (size_t i = 0; i < life.size(); ++i) {
        EXPECT_EQ(std::ceil(game().All_Cat[i]->Data.Get_Add_life()), std::ceil(life[i]));
        EXPECT_LT(game().All_Cat[i]->Data.Get_Add_life(), 60);
    }
    int survivors = static_cast<int>(game().All_Cat.size());
    const float shortest = *std::min_element(life.begin(), life.end());
    // Just before the shortest life ends every cat lives; just after, that one is gone.
    run_game_seconds((std::ceil(shortest) - 0.5) * game().time_clip_gap);
    EXPECT_EQ(static_cast<int>(game().All_Cat.size()), survivors);
    run_game_seconds(game().time_clip_gap);
    EXPECT_LT(static_cast<int>(game().All_Cat.size()), survivors);
}

// Egg storage full: the rest room's eggs all come back, and the one storage had no
// room for keeps its genes and look and reaches the stock once there is room.
TEST_F(GameSave, RestRoomEggsComeBackWhenEggStorageIsFull) {
    Storage_Room& store = *stock().Get_storage_Room();
    while (!stock().Get_Egg_IS_MAX()) {
        auto egg = New_Egg({});
        stock().Get_New_Egg(egg, Egg_Item(*egg));
    }
    const auto listed = stock().Game_All_Egg.back();  // listed, not yet carried off the shelf
    rest().storage->Add_Matiral(Egg_Item(*listed));
    const Gene_Data gene = game_tables().genes.Gene_normal_Data_List.front();
    auto waiting = New_Egg({gene});
    rest().Cur_Creat_Egg = waiting;
    rest().proter_egg = false;
    rest().storage->Add_Matiral(Egg_Item(*waiting));
    const AchiveData saved = Save();
    ASSERT_EQ(saved.sleep_room.Storage_stacl.size(), 2u);
    ASSERT_EQ(saved.sleep_room_eggs.size(), 1u);

    Reload();
    EXPECT_EQ(rest().storage->Material_list.size(), 2u);
    ASSERT_TRUE(rest().Cur_Creat_Egg);
    EXPECT_EQ(rest().Cur_Creat_Egg->HashCode, waiting->HashCode);
    EXPECT_EQ(rest().Cur_Creat_Egg->Gene_List, waiting->Gene_List);
    EXPECT_EQ(game_tables().looks.pacage_to_SaveData(rest().Cur_Creat_Egg->cat_pacage),
              game_tables().looks.pacage_to_SaveData(waiting->cat_pacage));
    const size_t eggs = stock().Game_All_Egg.size();
    EXPECT_FALSE(rest().proter_egg);

    // Room in storage: the waiting egg joins the list, once.
    stock().Remove_Egg(stock().Game_All_Egg.front().get());
    (void)store;
    EventManager::instatnce().InvokEvent<Material_type>("Check_Storage_Size", Material_type::卵);
    EXPECT_EQ(stock().Game_All_Egg.size(), eggs);
    EXPECT_EQ(std::count_if(stock().Game_All_Egg.begin(), stock().Game_All_Egg.end(),
                            [&](const auto& e) { return e->HashCode == waiting->HashCode; }),
              1);
}

// A stored look's pictures are another run's ids; the egg takes the table's pictures for its shapes.
TEST_F(GameSave, EggLooksAreRebuiltFromTheirShapeIds) {
    auto egg = New_Egg({});
    const Cat_Darw_Package look = egg->cat_pacage;
    stock().Get_New_Egg(egg, Egg_Item(*egg));
    AchiveData saved = Save();
    saved.Game_all_egg[0].cat_pacage.head_modle.back_sprite = 987654;
    saved.Game_all_egg[0].cat_pacage.Cat_draw.Body_sprite = 123456;
    ArchiveData_manager::Instance()->Save_Data(saved);
    Reload();
    ASSERT_EQ(stock().Game_All_Egg.size(), 1u);
    EXPECT_EQ(stock().Game_All_Egg[0]->cat_pacage, look);
}

}  // namespace
