/*
 * Runs the archive manager against real files in a temporary folder and checks three things after
 * each step: the text on disk, the captured log lines and the values the manager hands back. A
 * test first puts the save files in place, then creates the manager, which loads or starts a
 * colony before creation returns, and then saves, clears or changes settings. Expected files are
 * built by encoding an archive held in the test, so a comparison covers the whole save. Settings
 * and background saves reach the disk later, so those tests wait for the writes before reading the
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Sample_Archive.h"
#include "support/Test_Folder.h"
#include "core/Archidata_system.h"
#include "core/Archive_Json.h"
#include "core/ArchiveData_manager.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Members are destroyed in reverse order, so the engine goes first, while the log capture and the
// folder still exist. Keep the engine declared last.
class ArchiveData_manager_test : public ::testing::Test {
protected:
    // The data folder must be set before a manager exists, because the manager reads its save as
    // soon as it is created. Loading "Main" gives create_manager a current scene to put the object
    // in.
    void SetUp() override {
        platform::set_data_dir(folder.path.string());
        engine.register_scene("Main", [](platform::Scene&) {});
        engine.register_scene("Game", [](platform::Scene&) {});
        engine.load_scene_now("Main");
    }
    // The data folder is a process-wide setting that outlives the fixture, so it is put back
    // before the temporary folder is removed.
    void TearDown() override { platform::set_data_dir(""); }

    // Start-up loading has finished when this returns, so save files must be written before the
    // call. The reference belongs to the engine's scene object and must not be deleted by a test.
    ArchiveData_manager& create_manager() {
        return engine.scene().create("ArchiveData_manager").add<ArchiveData_manager>();
    }
    // The file has no extension, and its name must match the one passed to Archidata_system::Save,
    // spelling included.
    std::string save_path() const { return folder.file("AchiveData"); }

    Temp_Folder folder;
    Log_Capture log;
    platform::Engine engine;
};

TEST_F(ArchiveData_manager_test, FirstStartWritesTheDefaultArchiveAndSurvivesTheSceneChange) {
    ArchiveData_manager& manager = create_manager();
    EXPECT_EQ(ArchiveData_manager::Instance(), &manager);
    ASSERT_TRUE(manager.Data);
    EXPECT_EQ(read_text(save_path()), encode_archive(AchiveData{}));
    // The whole list is compared, so the order counts: nothing found, new archive written, then
    // that archive read back.
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"AchiveData: no save file", "生成新存档", "成功读取存档"}));

    // The same address after the change shows that the manager's object was carried over rather
    // than created again with the new scene.
    engine.load_scene_now("Game");
    EXPECT_EQ(ArchiveData_manager::Instance(), &manager);
}

TEST_F(ArchiveData_manager_test, ExistingSaveIsReadAndLeftAlone) {
    Archidata_system::Save("AchiveData", sample_archive());
    const std::string before = read_text(save_path());
    ArchiveData_manager& manager = create_manager();
    // Data is true only when start-up had to begin a new colony, so an existing save leaves it
    // false.
    EXPECT_FALSE(manager.Data);
    EXPECT_EQ(read_text(save_path()), before);
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"成功读取存档"}));
    EXPECT_EQ(manager.Load_Data().Game_time, sample_archive().Game_time);
}

TEST_F(ArchiveData_manager_test, CorruptSaveIsKeptAsideAndANewColonyStarts) {
    // This is well-formed JSON with text where a number belongs. One bad field is enough to refuse
    // the whole file instead of loading the rest.
    write_text(save_path(), R"({"All_Cat_Data":[{"Point":{"x":"far"}}]})");
    ArchiveData_manager& manager = create_manager();
    EXPECT_TRUE(manager.Data);
    EXPECT_EQ(read_text(folder.file("AchiveData.corrupt")), R"({"All_Cat_Data":[{"Point":{"x":"far"}}]})");
    EXPECT_EQ(read_text(save_path()), encode_archive(AchiveData{}));
    ASSERT_EQ(log.errors().size(), 1u);
    // Only the start of the message is checked: the file, the path to the field with its list
    // index, and what was expected there.
    EXPECT_TRUE(log.errors()[0].starts_with("AchiveData: All_Cat_Data[0].Point.x: expected a number"));
    EXPECT_FALSE(manager.Load_Data().Had_Shop_AchiData);
}

TEST_F(ArchiveData_manager_test, ClearingReplacesTheColonyWithADefaultArchive) {
    Archidata_system::Save("AchiveData", sample_archive());
    ArchiveData_manager& manager = create_manager();
    // Drops the line logged by start-up, so that the list below holds only what the clear itself
    // logged.
    log.lines.clear();
    manager.Clear_Archivedata();
    EXPECT_EQ(read_text(save_path()), encode_archive(AchiveData{}));
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"生成新存档", "成功读取存档"}));
}

TEST_F(ArchiveData_manager_test, LoadDataHandsOutAnIndependentCopy) {
    Archidata_system::Save("AchiveData", sample_archive());
    ArchiveData_manager& manager = create_manager();

    // The edits reach lists at several depths: inside a cat, an egg, a room and a specimen within
    // a room. A copy that shared any of these lists would change the manager's archive too.
    AchiveData copy = manager.Load_Data();
    copy.All_Cat_Data[0].gene_Datas.clear();
    copy.Game_all_egg[0].Gene_List.push_back(sample_gene(99));
    copy.function_room.formula_Datas.clear();
    copy.Reserch_room.DeadBody.gene_Datas.clear();
    copy.Game_time = 0;

    const AchiveData again = manager.Get_AchivData();
    // Comparing the encoded text covers every written field, not just the ones edited above.
    EXPECT_EQ(encode_archive(again), encode_archive(sample_archive()));
}

// A code of 0 means there is no specimen. For "no body" (0, 88) the body's genes come back empty
// and its slider is 0, while the gene egg keeps its genes, name and slider of 0.75.
TEST_F(ArchiveData_manager_test, ResearchSpecimensComeBackOnlyWithTheirCodes) {
    ArchiveData_manager& manager = create_manager();
    struct Case {
        const char* name;
        int64_t body_code;
        int64_t gene_egg_code;
    };
    for (const Case& c : {Case{"both", 77, 88}, Case{"no body", 0, 88}, Case{"no gene egg", 77, 0}}) {
        SCOPED_TRACE(c.name);
        // Only the codes are changed here. The sample's genes, name and sliders stay filled in, so
        // where they come back empty the manager has dropped them.
        AchiveData stored = sample_archive();
        stored.Reserch_room.DeadBody.hasCode = c.body_code;
        stored.Reserch_room.Gene_Egg.HashCode = c.gene_egg_code;
        manager.Save_Data(stored);

        const Reserch_Save_Data lab = manager.Load_Data().Reserch_room;
        EXPECT_EQ(lab.DeadBody.hasCode, c.body_code);
        // Comparing two booleans checks both directions: the genes are there with a code and gone
        // without one.
        EXPECT_EQ(lab.DeadBody.gene_Datas.empty(), c.body_code == 0);
        EXPECT_EQ(lab.deadbody_slider, c.body_code ? 0.5f : 0);
        EXPECT_EQ(lab.Gene_Egg.HashCode, c.gene_egg_code);
        EXPECT_EQ(lab.Gene_Egg.Gene_List.empty(), c.gene_egg_code == 0);
        EXPECT_EQ(lab.Gene_Egg.Cat_name.empty(), c.gene_egg_code == 0);
        EXPECT_EQ(lab.Gene_Egg_slider, c.gene_egg_code ? 0.75f : 0);
        EXPECT_EQ(lab.Cur_level, 2);  // the room's own fields come along either way
    }
}

TEST_F(ArchiveData_manager_test, SettersRewriteTheFileWithOnlyTheirFieldChanged) {
    Archidata_system::Save("AchiveData", sample_archive());
    ArchiveData_manager& manager = create_manager();
    // Each case pairs the setter call with the same change made by hand to an expected archive,
    // and with a check through the getter.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void(AchiveData&)> expect;
        std::function<bool()> read_back;
    };
    const std::vector<Case> cases = {
        {"music", [&] { manager.Set_Bgm_Volume(0.25f); }, [](AchiveData& a) { a.Bgm_Volume = 0.25f; },
         [&] { return manager.Get_Bgm_Volume() == 0.25f; }},
        {"effects", [&] { manager.Set_Sxf_Volume(0.75f); }, [](AchiveData& a) { a.Sxf_Volume = 0.75f; },
         [&] { return manager.Get_Sxf_Volume() == 0.75f; }},
        {"dianzhang", [&] { manager.Set_dianzhang(false); }, [](AchiveData& a) { a.is_dianzhang = false; },
         [&] { return !manager.Get_dianzhang(); }},
    };
    // Declared outside the loop so that changes add up. By the third case the file must hold music
    // 0.25, effects 0.75 and the cleared flag together, which catches a setter that writes back an
    // older value.
    AchiveData expected = sample_archive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        manager.Wait_For_Writes();  // settings are written off the game's thread
        c.expect(expected);
        EXPECT_EQ(read_text(save_path()), encode_archive(expected));
        EXPECT_TRUE(c.read_back());
    }
}

}  // namespace

namespace {

// The reproduction: a good save, a damaged one, then a game save. The good colony
// must survive in the backup, and the player is told which copy was loaded.
TEST_F(ArchiveData_manager_test, DamagedSaveLoadsTheBackupAndNeverOverwritesIt) {
    // Both values differ from the defaults, so a loaded backup can't be mistaken for a new colony.
    AchiveData good;
    good.Game_time = 300;
    good.Had_Shop_AchiData = true;
    Archidata_system::Save("AchiveData", good);
    // The second save moves the first one into AchiveData.bak, so both copies hold the good colony
    // before the main file is damaged.
    Archidata_system::Save("AchiveData", good);
    std::string damaged = read_text(save_path());
    // The first character is '{', 0x7b, and 0x7b ^ 0x5a is 0x21, '!', so the text no longer starts
    // as a JSON object.
    damaged[0] ^= 0x5a;  // one flipped byte
    write_text(save_path(), damaged);

    ArchiveData_manager& manager = create_manager();
    EXPECT_EQ(manager.Source(), Archive_Source::backup);
    EXPECT_EQ(manager.Load_Data().Game_time, 300);
    EXPECT_EQ(manager.Load_Notice(), "存档已损坏，已读取备份 AchiveData.bak");
    EXPECT_EQ(manager.Start_Problems(), log.errors());
    EXPECT_EQ(manager.Start_Problems().size(), 2u);
    EXPECT_EQ(read_text(folder.file("AchiveData.corrupt")), damaged);

    AchiveData later = manager.Load_Data();
    later.Game_time = 360;
    // A plain rotation would move the current main file over the backup. After loading from the
    // backup, this save must leave it alone, so the .bak file still holds 300 while the main file
    // holds 360.
    ASSERT_TRUE(manager.Save_Data(later));
    EXPECT_EQ(read_text(folder.file("AchiveData.bak")), encode_archive(good));
    EXPECT_EQ(Archidata_system::Load("AchiveData")->Game_time, 360);
}

TEST_F(ArchiveData_manager_test, BothCopiesDamagedStartsANewColonyAndSaysSo) {
    // Neither a lone opening brace nor a lone closing one is valid JSON, so both copies fail to
    // parse.
    write_text(save_path(), "{");
    write_text(folder.file("AchiveData.bak"), "}");
    ArchiveData_manager& manager = create_manager();
    EXPECT_EQ(manager.Source(), Archive_Source::lost);
    EXPECT_TRUE(manager.Data);
    EXPECT_EQ(manager.Load_Notice(), "存档已损坏且没有可用的备份，已开始新的殖民地");
    EXPECT_EQ(read_text(folder.file("AchiveData.corrupt")), "{");
    EXPECT_EQ(read_text(folder.file("AchiveData.bak.corrupt")), "}");
    manager.Save_Data(AchiveData{});
    EXPECT_EQ(read_text(folder.file("AchiveData.bak.corrupt")), "}") << "both damaged copies stay aside";
    // The notice outlasts ordinary saves and goes away only when the player clears the colony.
    EXPECT_EQ(manager.Load_Notice(), "存档已损坏且没有可用的备份，已开始新的殖民地");
    manager.Clear_Archivedata();
    EXPECT_EQ(manager.Load_Notice(), "");
}

TEST_F(ArchiveData_manager_test, SettingsAreKeptInMemoryAndWrittenWhole) {
    Archidata_system::Save("AchiveData", sample_archive());
    ArchiveData_manager& manager = create_manager();
    // With the file gone, every other field in the next write has to come from the manager's
    // memory.
    fs::remove(save_path());  // nothing reads the file again
    manager.Set_Bgm_Volume(0.25f);
    // Checked before the wait on purpose: the getter must answer with the new value even if the
    // write is still pending.
    EXPECT_FLOAT_EQ(manager.Get_Bgm_Volume(), 0.25f) << "at once, before the file";
    manager.Wait_For_Writes();
    AchiveData expected = sample_archive();
    expected.Bgm_Volume = 0.25f;
    EXPECT_EQ(read_text(save_path()), encode_archive(expected));
}

TEST_F(ArchiveData_manager_test, FailedWriteIsReported) {
    ArchiveData_manager& manager = create_manager();
    // A plain file stands where a parent folder would be needed, so the data folder below it can't
    // be created. The path is switched after start-up, so only the save fails.
    write_text(folder.file("not-a-folder"), "");
    platform::set_data_dir(folder.file("not-a-folder/data"));
    EXPECT_FALSE(manager.Save_Data(AchiveData{}));
    EXPECT_EQ(log.errors().back(), "AchiveData: the save could not be written");
}

}  // namespace

namespace {

// A save that lost a part (a key renamed by hand, say) still loads, but no save of
// this run may rotate it over the backup that still holds the part.
TEST_F(ArchiveData_manager_test, ASaveLackingPartsNeverReplacesTheBackup) {
    const std::string good = encode_archive(sample_archive());
    write_text(folder.file("AchiveData.bak"), good);
    std::string renamed = good;
    // The quoted key is 15 characters long and so is its replacement, so nothing else in the text
    // shifts. The result is still valid JSON with one known key missing.
    renamed.replace(renamed.find("\"Storage_stack\""), 15, "\"Storage_stock\"");
    write_text(save_path(), renamed);

    ArchiveData_manager& manager = create_manager();
    EXPECT_TRUE(manager.Load_Data().Storage_stack.empty());
    EXPECT_EQ(log.of(platform::Log_Type::warning), (std::vector<std::string>{"AchiveData: missing Storage_stack; read as empty"}));
    EXPECT_EQ(read_text(folder.file("AchiveData.corrupt")), renamed) << "the lossy file is kept aside";
    EXPECT_NE(manager.Load_Notice().find("AchiveData.bak 保持不变"), std::string::npos) << manager.Load_Notice();

    // One save isn't enough to show this. The first replaces the lossy file, and a later one could
    // then rotate that output over the backup. The background path is checked as well.
    ASSERT_TRUE(manager.Save_Data(manager.Load_Data()));
    ASSERT_TRUE(manager.Save_Data(manager.Load_Data()));
    manager.Save_Data_In_Background(manager.Load_Data());
    manager.Wait_For_Writes();
    EXPECT_EQ(read_text(folder.file("AchiveData.bak")), good);
}

// Each clear keeps its own copy; past the cap the oldest goes.
TEST_F(ArchiveData_manager_test, EveryClearedColonyIsKeptUpToTheCap) {
    ArchiveData_manager& manager = create_manager();
    // Two more than the cap, so copies 1 and 2 must be dropped and copy 3 is the oldest one left.
    const int clears = ArchiveData_manager::max_kept_colonies + 2;
    for (int i = 1; i <= clears; ++i) {
        AchiveData played = sample_archive();
        // The time equals the copy's number, so each kept file shows which colony it holds.
        played.Game_time = i;
        ASSERT_TRUE(manager.Save_Data(played));
        EXPECT_EQ(manager.Clear_Archivedata(), "AchiveData.cleared." + std::to_string(i));
    }
    // The last clear has just started a new colony and nothing was saved since, so there is
    // nothing to keep and no name to return.
    EXPECT_EQ(manager.Clear_Archivedata(), "") << "a colony never played is not kept";
    std::vector<std::string> kept;
    for (const std::string& name : platform::folder_names(folder.path.string()))
        if (name.starts_with("AchiveData.cleared")) kept.push_back(name);
    EXPECT_EQ(kept.size(), static_cast<size_t>(ArchiveData_manager::max_kept_colonies));
    EXPECT_FALSE(Archidata_system::SaveFileExists("AchiveData.cleared.2"));
    EXPECT_EQ(Archidata_system::Load("AchiveData.cleared.3")->Game_time, 3);
    EXPECT_EQ(Archidata_system::Load("AchiveData.cleared." + std::to_string(clears))->Game_time, clears);
}

}  // namespace
