/*
 * Runs the archive's save, load and delete calls against real files in a temporary folder, which
 * the fixture sets as the data directory. Around the save AchiveData the tests watch three
 * neighbours: .tmp, which a write goes through, .bak, which holds the previous save, and .corrupt
 * names, where rejected files are moved. Most checks compare file text with encode_archive output
 * and read the captured log, so both the bytes and the messages are pinned. The later tests cover
 * links, special files and a process killed while saving.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Sample_Archive.h"
#include "support/Test_Folder.h"
#include "core/Archidata_system.h"
#include "core/Archive_Json.h"
#include "core/Archive_Ranges.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// TearDown runs before the members are destroyed, so the data directory no longer names the folder
// by the time the folder object goes.
class Archidata_system_test : public ::testing::Test {
protected:
    void SetUp() override { platform::set_data_dir(folder.path.string()); }
    void TearDown() override { platform::set_data_dir(""); }

    std::string save_path() const { return folder.file("AchiveData"); }
    // Directory iteration has no set order, hence the sort. The plain name is a prefix of the
    // timestamped ones and so comes first. A file set aside from the backup,
    // AchiveData.bak.corrupt, does not match this prefix.
    std::vector<std::string> corrupt_files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("AchiveData.corrupt")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    Temp_Folder folder;
    // Collects log lines for the whole test, so a test that loops over cases has to clear them
    // between cases.
    Log_Capture log;
};

TEST_F(Archidata_system_test, SaveThenLoadGivesTheArchiveBack) {
    EXPECT_FALSE(Archidata_system::SaveFileExists("AchiveData"));
    ASSERT_TRUE(Archidata_system::Save("AchiveData", sample_archive()));
    EXPECT_TRUE(Archidata_system::SaveFileExists("AchiveData"));
    // The file must hold the encoder's text byte for byte, with nothing added around it.
    EXPECT_EQ(read_text(save_path()), encode_archive(sample_archive()));

    const std::optional<AchiveData> back = Archidata_system::Load("AchiveData");
    ASSERT_TRUE(back);
    EXPECT_EQ(encode_archive(*back), encode_archive(sample_archive()));
    EXPECT_TRUE(log.errors().empty());

    Archidata_system::DeleteSaveFile("AchiveData");
    EXPECT_FALSE(Archidata_system::SaveFileExists("AchiveData"));
    Archidata_system::DeleteSaveFile("AchiveData");  // nothing left to delete: no harm
}

TEST_F(Archidata_system_test, MissingFileIsInformationNotAnError) {
    EXPECT_FALSE(Archidata_system::Load("AchiveData"));
    EXPECT_TRUE(log.errors().empty());
    // Compares the whole list, so a second information line would fail the test as well.
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"AchiveData: no save file"}));
}

TEST_F(Archidata_system_test, BackupHoldsThePreviousSave) {
    AchiveData first;
    first.Game_time = 1;
    AchiveData second;
    second.Game_time = 2;
    Archidata_system::Save("AchiveData", first);
    // The first save has no predecessor, so there is nothing to rotate into a backup.
    EXPECT_FALSE(fs::exists(folder.file("AchiveData.bak")));
    Archidata_system::Save("AchiveData", second);
    EXPECT_EQ(read_text(folder.file("AchiveData.bak")), encode_archive(first));
    EXPECT_EQ(read_text(save_path()), encode_archive(second));
}

TEST_F(Archidata_system_test, TornWriteLeavesTheOldSaveReadable) {
    AchiveData old_save;
    old_save.Game_time = 42;
    Archidata_system::Save("AchiveData", old_save);

    // A crash in the middle of an earlier write left its temporary file behind.
    write_text(folder.file("AchiveData.tmp"), R"({"Game_time":99,"All_Cat)");
    // Load must ignore the leftover temporary file: the time is 42 from the save, not 99 from the
    // torn text.
    std::optional<AchiveData> back = Archidata_system::Load("AchiveData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Game_time, 42);

    // A write that fails: the temporary file cannot even be created.
    fs::remove(folder.file("AchiveData.tmp"));
    // A folder under the temporary name cannot be opened for writing, whatever the user's
    // permissions. The leftover file is removed first because create_directory cannot take a name
    // that a regular file holds.
    fs::create_directory(folder.file("AchiveData.tmp"));
    AchiveData newer;
    newer.Game_time = 77;
    EXPECT_FALSE(Archidata_system::Save("AchiveData", newer));
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"AchiveData: the save could not be written"}));
    // The failed save must not have touched the file in place, so the old time is still there.
    back = Archidata_system::Load("AchiveData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Game_time, 42);

    fs::remove(folder.file("AchiveData.tmp"));
    EXPECT_TRUE(Archidata_system::Save("AchiveData", newer));
    EXPECT_EQ(Archidata_system::Load("AchiveData")->Game_time, 77);
}

// One bad save text and the beginning of the error it must cause. The text is a std::string
// because some cases are built at run time.
struct Hostile_Case {
    const char* name;
    std::string text;
    std::string message;  // the logged error starts with this
};

// The loop includes both 0 and 100000, which gives 100001 entries, one more than the limit named
// in the expected message.
std::string huge_list() {
    std::string text = R"({"Storage_stack":[)";
    for (int i = 0; i <= 100000; ++i) text += i ? ",{}" : "{}";
    return text + "]}";
}

// 70 nested arrays inside the outer object go past the limit of 64 levels that a later test looks
// for.
std::string deep_nesting() { return R"({"Mystery":)" + std::string(70, '[') + std::string(70, ']') + "}"; }

// Half of a valid save: the outer object is never closed, so the parser itself must fail.
std::string truncated_save() {
    const std::string text = encode_archive(sample_archive());
    return text.substr(0, text.size() / 2);
}

const std::vector<Hostile_Case>& hostile_cases() {
    // Built once, on the first call. Several numbers sit just past a limit: 4294967296 is 2^32,
    // 18446744073709551615 is 2^64 - 1 and so too large for a signed 64-bit code, and 1e39 is
    // above the largest float, about 3.4e38. In the list [9,17] the first value is accepted, so
    // the error has to name index 1.
    static const std::vector<Hostile_Case> cases = {
        {"string for a number", R"({"Bgm_Volume":"loud"})", "AchiveData: Bgm_Volume: expected a number"},
        {"string deep inside a list", R"({"All_Cat_Data":[{},{},{},{"Point":{"x":"1"}}]})",
         "AchiveData: All_Cat_Data[3].Point.x: expected a number"},
        {"array for a record", R"({"event_save":[]})", "AchiveData: event_save: expected an object"},
        {"object for a list", R"({"Storage_stack":{}})", "AchiveData: Storage_stack: expected an array"},
        {"null for a number (NaN is written so)", R"({"Game_time":null})", "AchiveData: Game_time: expected a number"},
        {"null for a record", R"({"Reserch_room":{"DeadBody":null}})",
         "AchiveData: Reserch_room.DeadBody: expected an object"},
        {"float beyond float range", R"({"Sxf_Volume":1e39})", "AchiveData: Sxf_Volume: number out of range"},
        {"int beyond 32 bits", R"({"Storage_level":4294967296})", "AchiveData: Storage_level: integer out of range"},
        {"code beyond 64 bits", R"({"Game_all_gene_egg":[{"HashCode":18446744073709551615}]})",
         "AchiveData: Game_all_gene_egg[0].HashCode: integer out of range"},
        {"fraction for an int", R"({"Storage_level":1.5})", "AchiveData: Storage_level: expected an integer"},
        {"number for a bool", R"({"Had_Shop_AchiData":1})", "AchiveData: Had_Shop_AchiData: expected true or false"},
        {"enum out of range", R"({"event_save":{"type":8}})",
         "AchiveData: event_save.type: 8 is not a value of its enumeration"},
        {"enum out of range in a list", R"({"teach_room":{"Food_Types":[9,17]}})",
         "AchiveData: teach_room.Food_Types[1]: 17 is not a value of its enumeration"},
        {"picture reference not an object", R"({"Game_all_egg":[{"cat_pacage":{"head_modle":{"back_sprite":5}}}]})",
         "AchiveData: Game_all_egg[0].cat_pacage.head_modle.back_sprite: expected an object"},
        {"huge list", huge_list(), "AchiveData: Storage_stack: more than 100000 entries"},
        {"deep nesting", deep_nesting(), "AchiveData: Mystery[0][0]"},
        {"truncated file", truncated_save(), "AchiveData: parse error"},
        {"empty file", "", "AchiveData: the file is empty"},
        {"not an object", "[1,2]", "AchiveData: expected an object"},
        {"megabyte-long number", "{\"Game_time\":1" + std::string(1 << 20, '0') + "}", "AchiveData: "},
        {"broken UTF-8 in a name", "{\"Game_all_gene_egg\":[{\"Cat_name\":\"\xff\"}]}", "AchiveData: parse error"},
    };
    return cases;
}

TEST_F(Archidata_system_test, HostileFileIsRejectedNamingTheFieldAndKeptAside) {
    for (const Hostile_Case& c : hostile_cases()) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder: with an AchiveData.corrupt left from the case before,
        // the next file would be set aside under a timestamped name and the checks below would
        // miss it.
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        log.lines.clear();
        write_text(save_path(), c.text);

        EXPECT_FALSE(Archidata_system::Load("AchiveData"));

        const std::vector<std::string> errors = log.errors();
        // Stops here on a wrong count, since errors[0] does not exist in an empty list. It also
        // ends the loop, so later cases do not run.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(c.message)) << errors[0];
        EXPECT_NE(errors[0].find("kept as AchiveData.corrupt"), std::string::npos) << errors[0];
        EXPECT_LT(errors[0].size(), 400u) << "a logged value is cut short";
        EXPECT_FALSE(fs::exists(save_path()));
        // The file is moved, not copied or rewritten: the old name is gone and the bytes under the
        // new one are those written above.
        EXPECT_EQ(read_text(folder.file("AchiveData.corrupt")), c.text);
    }
}

TEST_F(Archidata_system_test, DeepNestingNamesItsLimit) {
    write_text(save_path(), deep_nesting());
    EXPECT_FALSE(Archidata_system::Load("AchiveData"));
    ASSERT_EQ(log.errors().size(), 1u);
    // The table of hostile cases checks only how the message starts. The limit stands further on
    // in the line, so it is looked for here.
    EXPECT_NE(log.errors()[0].find("nested deeper than 64 levels"), std::string::npos) << log.errors()[0];
}

TEST_F(Archidata_system_test, UnreadableFileIsKeptAsideToo) {
    fs::create_directory(save_path());  // exists, but is no file that can be read
    EXPECT_FALSE(Archidata_system::Load("AchiveData"));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.errors()[0].starts_with("AchiveData: the file could not be read")) << log.errors()[0];
    // Setting aside works by name and needs no readable content, so a folder ends up under the
    // corrupt name too.
    EXPECT_TRUE(fs::is_directory(folder.file("AchiveData.corrupt")));
}

TEST_F(Archidata_system_test, SecondCorruptFileGetsATimestampedName) {
    write_text(save_path(), "first bad");
    Archidata_system::Load("AchiveData");
    write_text(save_path(), "second bad");
    Archidata_system::Load("AchiveData");
    write_text(save_path(), "third bad");  // within the same second as the second one
    Archidata_system::Load("AchiveData");

    const std::vector<std::string> names = corrupt_files();
    // If the time alone made the name, the third file would take the second one's place and only
    // two would remain.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "AchiveData.corrupt");
    EXPECT_EQ(read_text(folder.file("AchiveData.corrupt")), "first bad");
    std::vector<std::string> later;
    for (size_t i = 1; i < names.size(); ++i) {
        EXPECT_TRUE(names[i].starts_with("AchiveData.corrupt-")) << names[i];
        later.push_back(read_text(folder.file(names[i])));
    }
    // Which of the two timestamped names sorts first is left open, so their contents are compared
    // in sorted order.
    std::sort(later.begin(), later.end());
    EXPECT_EQ(later, (std::vector<std::string>{"second bad", "third bad"}));
}

// What a damaged save falls back to, and what is kept aside.
struct Damage_Case {
    const char* name;
    const char* main;    // nullptr: no file; "DIR": a folder that cannot be read as a file
    const char* backup;  // nullptr: no file
    Archive_Source source;
    std::optional<double> loaded_time;  // none: no archive
    // Listed in sorted order, because the test sorts the names it finds before comparing.
    std::vector<std::string> aside;     // files kept aside afterwards
};

TEST_F(Archidata_system_test, DamagedSaveFallsBackToASoundBackup) {
    // The two texts differ in their time, 300 for the backup and 5 for the main save, so the
    // loaded time tells which file was read.
    const std::string good = encode_archive([] {
        AchiveData a;
        a.Game_time = 300;
        return a;
    }());
    const std::string sound = encode_archive([] {
        AchiveData a;
        a.Game_time = 5;
        return a;
    }());
    // The cases keep only pointers into the two strings above, which therefore have to outlive
    // this list.
    const std::vector<Damage_Case> cases = {
        {"sound save", sound.c_str(), good.c_str(), Archive_Source::main, 5, {}},
        // Loaded as it is, but moved aside so that no save rotates it over the backup.
        {"save lacking keys, sound backup", "{\"Game_time\":5}", good.c_str(), Archive_Source::main, 5,
         {"AchiveData.corrupt"}},
        {"save lacking keys, no backup", "{\"Game_time\":5}", nullptr, Archive_Source::main, 5, {}},
        {"damaged save, sound backup", "{\"Game_time\":5", good.c_str(), Archive_Source::backup, 300,
         {"AchiveData.corrupt"}},
        {"unreadable save, sound backup", "DIR", good.c_str(), Archive_Source::backup, 300, {"AchiveData.corrupt"}},
        {"missing save, sound backup", nullptr, good.c_str(), Archive_Source::backup, 300, {}},
        {"both damaged", "{\"Game_time\":5", "{\"Game_time\"", Archive_Source::lost, std::nullopt,
         {"AchiveData.bak.corrupt", "AchiveData.corrupt"}},
        {"damaged save, no backup", "[", nullptr, Archive_Source::lost, std::nullopt, {"AchiveData.corrupt"}},
        {"nothing at all", nullptr, nullptr, Archive_Source::main, std::nullopt, {}},
    };
    for (const Damage_Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        log.lines.clear();
        // The marker is compared as text, since comparing the pointers would not compare the
        // characters.
        if (c.main && std::string(c.main) == "DIR") fs::create_directory(save_path());
        else if (c.main) write_text(save_path(), c.main);
        if (c.backup) write_text(folder.file("AchiveData.bak"), c.backup);

        // Read is used instead of Load because it also tells where the archive came from and
        // whether it was lossy.
        const Archive_Read read = Archidata_system::Read("AchiveData");

        EXPECT_EQ(read.source, c.source);
        ASSERT_EQ(read.archive.has_value(), c.loaded_time.has_value());
        if (read.archive) {
            EXPECT_EQ(read.archive->Game_time, *c.loaded_time);
        }
        std::vector<std::string> aside;
        // Searches the whole name instead of a prefix, so that a damaged backup set aside as
        // AchiveData.bak.corrupt is counted too.
        for (const auto& entry : fs::directory_iterator(folder.path))
            if (entry.path().filename().string().find("corrupt") != std::string::npos)
                aside.push_back(entry.path().filename().string());
        std::sort(aside.begin(), aside.end());
        EXPECT_EQ(aside, c.aside);
        // The log stays free of errors only when the main save was used and nothing was moved.
        // That includes a save lacking keys with no backup to protect, and a folder with no files.
        EXPECT_EQ(log.errors().empty(), c.source == Archive_Source::main && c.aside.empty());
        // Lossy means the main save was loaded and yet moved aside. With no backup the same
        // incomplete save stays in place and is not reported as lossy.
        EXPECT_EQ(read.lossy, c.source == Archive_Source::main && !c.aside.empty());
        // In all these cases the backup was written from the good text, so it can be compared with
        // that afterwards.
        if (c.source == Archive_Source::backup || read.lossy) {
            if (!read.lossy) {
                EXPECT_NE(log.errors().back().find("AchiveData.bak was loaded"), std::string::npos) << log.errors().back();
            }
            EXPECT_EQ(read_text(folder.file("AchiveData.bak")), good) << "the backup itself is left as it is";
        }
    }
}

TEST_F(Archidata_system_test, SaveWritesThroughASymlinkAndKeepsIt) {
    fs::create_directories(folder.path / "elsewhere");
    const std::string real = folder.file("elsewhere/real-save");
    write_text(real, encode_archive(AchiveData{}));
    fs::create_symlink(real, save_path());
    AchiveData newer;
    newer.Game_time = 9;
    // Renaming a new file onto the link's own name would replace the link with a regular file and
    // leave the target old. The checks below rule out both.
    ASSERT_TRUE(Archidata_system::Save("AchiveData", newer));
    EXPECT_TRUE(fs::is_symlink(save_path()));
    EXPECT_EQ(read_text(real), encode_archive(newer));
    EXPECT_EQ(Archidata_system::Load("AchiveData")->Game_time, 9);
}

TEST_F(Archidata_system_test, SpecialFileUnderTheTemporaryNameDoesNotBlockTheSave) {
    // Opening a FIFO for writing normally waits until someone reads from it, so a save that simply
    // opened this name would hang and the test would never end.
    ASSERT_EQ(::mkfifo(folder.file("AchiveData.tmp").c_str(), 0644), 0);
    AchiveData record;
    record.Game_time = 4;
    ASSERT_TRUE(Archidata_system::Save("AchiveData", record));
    EXPECT_EQ(Archidata_system::Load("AchiveData")->Game_time, 4);
}

TEST_F(Archidata_system_test, OutputFileNeverReplacesALinkOrADevice) {
    const std::string real = folder.file("real.json");
    write_text(real, "old");
    const std::string link = folder.file("link.json");
    fs::create_symlink(real, link);
    ASSERT_TRUE(platform::write_output_file(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_text(real), "new");

    // A rename over this path, run with enough rights, would turn the device into an ordinary
    // file.
    ASSERT_TRUE(platform::write_output_file("/dev/null", "nothing"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const std::string plain = folder.file("plain.json");
    ASSERT_TRUE(platform::write_output_file(plain, "first"));
    ASSERT_TRUE(platform::write_output_file(plain, "second"));
    EXPECT_EQ(read_text(plain), "second");
    EXPECT_FALSE(platform::write_output_file(folder.path.string(), "a folder is no file"));
}

// A kill at any moment of a save (the backup's write or the save's own) leaves a
// file that loads, through the backup if need be.
TEST_F(Archidata_system_test, KillMidWriteAlwaysLeavesALoadableSave) {
    // Filling the archive up to the cat limit makes each save longer, so that a kill is more
    // likely to land inside one. The sample must hold at least one cat, since front() needs an
    // element to copy.
    AchiveData big = sample_archive();
    while (big.All_Cat_Data.size() < save_range::max_cats) big.All_Cat_Data.push_back(big.All_Cat_Data.front());
    ASSERT_TRUE(Archidata_system::Save("AchiveData", big));
    // The wait grows by 1.7 ms a round, from 3 ms to 3000 + 11 * 1700 = 21700 microseconds, so the
    // kills fall at different moments of the saving.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end and never returns into the test runner; only the kill
            // stops it. The rising time makes each save differ from the one before.
            for (AchiveData next = big;; next.Game_time += 1) Archidata_system::Save("AchiveData", next);
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 1700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so nothing writes to the folder while it is read.
        const Archive_Read read = Archidata_system::Read("AchiveData");
        ASSERT_TRUE(read.archive) << "round " << round;
        // Which save survived depends on timing, so the number of cats is checked and not the
        // time.
        EXPECT_EQ(read.archive->All_Cat_Data.size(), big.All_Cat_Data.size());
        // When the archive came from the backup and no main file is left, saving it again lets the
        // next round start with a main save in place.
        if (!fs::exists(save_path())) {
            ASSERT_TRUE(Archidata_system::Save("AchiveData", *read.archive));
        }
    }
}

}  // namespace
