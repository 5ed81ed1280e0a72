/*
 * Checks the JSON form of the save in both directions: what encoding writes, and what decoding
 * accepts, repairs or refuses. Most tests compare encoded text, since that covers all the written
 * fields at once. Decoding treats faults by kind: missing keys keep their defaults, out-of-range
 * values are clamped with a warning, and text over the size or cat limits is refused with an
 * error. Log captures are created before the call under test, because the warnings are part of the
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Sample_Archive.h"
#include "support/Test_Folder.h"
#include "core/Archive_Json.h"
#include "core/Archive_Ranges.h"

namespace {

// Fails the test with the decoder's reason but doesn't stop it. The caller then gets a default
// archive, so later checks run on a valid object instead of an empty optional.
AchiveData decode_ok(const std::string& text) {
    std::string error;
    std::optional<AchiveData> archive = decode_archive(text, "AchiveData", error);
    EXPECT_TRUE(archive) << error;
    return archive.value_or(AchiveData{});
}

// The documented file format, key for key: order, records as objects, base fields first.
const char* const default_archive_text =
    R"({"Bgm_Volume":1.0,"Sxf_Volume":1.0,"is_dianzhang":false,"Complite_teach":false,)"
    R"("event_save":{"type":0,"cur_event_time":0.0,"event_gap":0.0,"Stone_event_gap":0,"Stone_event_Holl":false,)"
    R"("Stone_event_fix":0.0,"Stone_event_Fill_Count":0},"Game_time":0.0,"last_time_clip":0.0,)"
    R"("Storage_stack":[],"All_Abanden_list":[],"gene_Data_Counts":[],"Game_all_egg":[],"Game_all_dead_body":[],)"
    R"("Game_all_gene_egg":[],"All_Cat_Data":[],)"
    R"("incubate_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,)"
    R"("Storage_stacl":[],"Egg_list":[]},)"
    R"("Reserch_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,)"
    R"("Storage_stacl":[],"DeadBody":{"enemy_name":0,"material":{"material_Type":0,"Weight":0.0,"Item_Code":0,)"
    R"("enemy_type":0},"mater_Count":0,"gene_Datas":[],"hasCode":0},"deadbody_slider":0.0,)"
    R"("Gene_Egg":{"HashCode":0,"Cat_name":"","Gene_List":[]},"Gene_Egg_slider":0.0},)"
    R"("creat_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,)"
    R"("Storage_stacl":[],"verage_process":0.0,"battary_process":0.0,"oil_process":0.0},)"
    R"("function_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,)"
    R"("Storage_stacl":[],"formula_Datas":[],"Creat_line_Data_s":[]},)"
    R"("teach_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,)"
    R"("Storage_stacl":[],"Food_Types":[],"Food_Had_time":[],"Teacher_Cat":-1,"Student_Cats":[]},)"
    R"("sleep_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,"Storage_stacl":[]},)"
    R"("Command_room":{"Cur_level":0,"Fuction_Time":0.0,"Creat_slider":0.0,"Cur_material_Count":0,)"
    R"("Storage_stacl":[]},"Storage_level":0,"Had_Shop_AchiData":false,"All_Ship_Data":[],)"
    R"("Cur_Ship_point":{"x":0.0,"y":0.0},"Fly_order":{"mode":0,"heading":{"x":0.0,"y":0.0},)"
    R"("point":{"x":0.0,"y":0.0},"point_distance":0.0,"track_ship_id":-1},)"
    R"("sleep_room_eggs":[],"Autosave_gap":180.0})";

// The match is exact, so renaming a key, moving it or changing a default such as Teacher_Cat's -1
// fails here. Saves already on disk depend on these names.
TEST(Archive_Json, DefaultArchiveIsWrittenInTheDocumentedFormat) {
    EXPECT_EQ(encode_archive(AchiveData{}), default_archive_text);
}

TEST(Archive_Json, EggLookKeepsPartOrderAndWritesPicturesAsInstanceIds) {
    // Looks for fragments instead of the whole text. Each one spans the end of one part and the
    // start of the next, so it fixes their order as well as their values.
    const std::string text = encode_archive(sample_archive());
    EXPECT_NE(text.find(R"("cat_pacage":{"head_modle":{"back_sprite":{"instanceID":7},)"
                        R"("Out_line_sprite":{"instanceID":8},"Mode_Id":3},"bear_modle":)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Tail_sprite":{"instanceID":25}},"Cat_color":{"r":)"), std::string::npos);
    EXPECT_NE(text.find(R"("acc_name":7,"Skin_name":6}}])"), std::string::npos);
}

TEST(Archive_Json, FullArchiveRoundTripsExactly) {
    const AchiveData original = sample_archive();
    const std::string text = encode_archive(original);
    // Reading and writing again must give the same text. That alone can't notice a field that is
    // never written, which is why the comparisons of the records follow.
    const AchiveData back = decode_ok(text);

    // Every described field, including the records without a value comparison.
    EXPECT_EQ(encode_archive(back), text);
    // Records that compare field by field also catch a field missing from the lists.
    EXPECT_EQ(back.event_save, original.event_save);
    EXPECT_EQ(back.Storage_stack, original.Storage_stack);
    EXPECT_EQ(back.All_Abanden_list, original.All_Abanden_list);
    EXPECT_EQ(back.gene_Data_Counts, original.gene_Data_Counts);
    EXPECT_EQ(back.All_Cat_Data, original.All_Cat_Data);
    EXPECT_EQ(back.All_Ship_Data, original.All_Ship_Data);
    EXPECT_EQ(back.Fly_order, original.Fly_order);
    EXPECT_EQ(back.function_room.formula_Datas, original.function_room.formula_Datas);
    EXPECT_EQ(back.function_room.Creat_line_Data_s, original.function_room.Creat_line_Data_s);
    // Stops the test if the list has another size, because the checks below index into it.
    ASSERT_EQ(back.Game_all_egg.size(), 1u);
    EXPECT_EQ(back.Game_all_egg[0].cat_pacage, original.Game_all_egg[0].cat_pacage);
    EXPECT_EQ(back.Game_all_egg[0].Gene_List, original.Game_all_egg[0].Gene_List);
    EXPECT_EQ(back.Game_all_egg[0].Cat_name, "花花");

    // These floats have no exact short decimal form, so the text must carry enough digits to read
    // back as the very same float.
    EXPECT_EQ(back.Bgm_Volume, 0.1f);
    EXPECT_EQ(back.Sxf_Volume, 1e-7f);
    EXPECT_EQ(back.Game_time, 123456.79f);
    // Item codes must be read as 64-bit integers. Passing through a double would round
    // 9223372036854775807 up to 9223372036854775808. The negative limit below checks the other
    // end.
    EXPECT_EQ(back.Storage_stack[1].Material.Item_Code, INT64_MAX);
    EXPECT_EQ(back.All_Abanden_list[0].Material.Item_Code, INT64_MIN);
    EXPECT_EQ(back.Reserch_room.DeadBody.hasCode, 77);
    EXPECT_EQ(back.teach_room.Food_Types, original.teach_room.Food_Types);
}

TEST(Archive_Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Mixes the cases at several depths: an unknown key with nested content, an unknown key inside
    // a known record, and records that give only one of their fields.
    const AchiveData back = decode_ok(
        R"({"Game_time":5,"Mystery":{"deep":[1,2,{"x":null}]},)"
        R"("event_save":{"type":3,"later_field":"?"},"Reserch_room":{"Cur_level":2},)"
        R"("All_Cat_Data":[{"Level":2}]})");
    EXPECT_EQ(back.Game_time, 5);
    // Enum values are stored as numbers, and 3 reads as this enumerator.
    EXPECT_EQ(back.event_save.type, Event_type::星际急送);
    EXPECT_EQ(back.Reserch_room.Cur_level, 2);
    ASSERT_EQ(back.All_Cat_Data.size(), 1u);
    EXPECT_EQ(back.All_Cat_Data[0].Level, 2);
    EXPECT_TRUE(back.All_Cat_Data[0].gene_Datas.empty());

    // Built from defaults plus the values given in the text, so the comparison shows that no other
    // field was touched.
    AchiveData expected;
    expected.Game_time = 5;
    expected.event_save.type = Event_type::星际急送;
    expected.Reserch_room.Cur_level = 2;
    expected.All_Cat_Data.resize(1);
    expected.All_Cat_Data[0].Level = 2;
    EXPECT_EQ(encode_archive(back), encode_archive(expected));

    // An empty object is a valid archive in which everything keeps its default.
    EXPECT_EQ(encode_archive(decode_ok("{}")), default_archive_text);
}

// Every save this game writes has the design's keys; one that lacks them lost a part.
TEST(Archive_Json, KeysEverySaveWritesAreNamedWhenMissing) {
    Log_Capture log;
    std::string error;
    std::vector<std::string> missing;
    // The default archive has every required key, so neither the list nor the log gets an entry.
    ASSERT_TRUE(decode_archive(default_archive_text, "AchiveData", error, &missing));
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(log.of(platform::Log_Type::warning).empty());

    ASSERT_TRUE(decode_archive(R"({"Bgm_Volume":1})", "AchiveData", error, &missing));
    // With Bgm_Volume that makes 25 required keys. The default archive writes 28 at the top level,
    // so three, Autosave_gap among them, may be absent without a report.
    EXPECT_EQ(missing.size(), 24u) << "the design's keys but Bgm_Volume";
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "Storage_stack"), 1);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "Autosave_gap"), 0) << "older saves lack the keys added later";
    const std::vector<std::string> warnings = log.of(platform::Log_Type::warning);
    ASSERT_EQ(warnings.size(), 1u) << "one line, not one per key";
    EXPECT_TRUE(warnings[0].starts_with("AchiveData: missing Sxf_Volume, is_dianzhang")) << warnings[0];
}

TEST(Archive_Json, MoreCatsThanTheGameCanPlayAreRefused) {
    // Builds an archive with n empty cats. For n = 2 the text is {"All_Cat_Data":[{},{}]}, and
    // each {} is a cat with default values.
    const auto cats = [](size_t n) {
        std::string text = R"({"All_Cat_Data":[)";
        for (size_t i = 0; i < n; ++i) text += i ? ",{}" : "{}";
        return text + "]}";
    };
    std::string error;
    // The limit is inclusive: 2000 cats load and 2001 are refused.
    EXPECT_TRUE(decode_archive(cats(save_range::max_cats), "AchiveData", error));
    EXPECT_FALSE(decode_archive(cats(save_range::max_cats + 1), "AchiveData", error));
    EXPECT_EQ(error, "AchiveData: All_Cat_Data: more than 2000 cats, more than the game can play");
    // Leading spaces are legal JSON, so this text is valid apart from being two bytes over the
    // limit. That shows the size alone causes the refusal.
    EXPECT_FALSE(decode_archive(std::string(save_range::max_save_bytes, ' ') + "{}", "AchiveData", error));
    EXPECT_EQ(error, "AchiveData: larger than 4 MiB");
}

TEST(Archive_Json, ListAtTheSizeLimitStillLoads) {
    // The first key is unknown but begins like a real one, so keys must be matched whole. The
    // 100000 entries take about 400 KB, far below the 4 MiB limit, so only the list's length is
    // tested.
    std::string text = R"({"Food_Had_time_is_unknown":0,"teach_room":{"Food_Had_time":[)";
    for (int i = 0; i < 100000; ++i) text += i ? ",0.5" : "0.5";
    text += "]}}";
    EXPECT_EQ(decode_ok(text).teach_room.Food_Had_time.size(), 100000u);
}

TEST(Archive_Json, NonFiniteNumbersAreSavedAsZeroAndLogged) {
    Log_Capture log;
    AchiveData archive;
    // JSON has no way to write NaN or infinity. Encoding puts 0 in their place, so one bad number
    // doesn't make the whole save unreadable.
    archive.Game_time = NAN;
    archive.All_Cat_Data.resize(2);
    archive.All_Cat_Data[1].Point.y = INFINITY;
    const AchiveData back = decode_ok(encode_archive(archive));
    EXPECT_EQ(back.Game_time, 0);
    EXPECT_EQ(back.All_Cat_Data[1].Point.y, 0);
    // Errors come in the order the fields are written, and the index in the path tells which cat
    // was affected.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "AchiveData: Game_time was not a finite number and was saved as 0",
                                "AchiveData: All_Cat_Data[1].Point.y was not a finite number and was saved as 0"}));
}

}  // namespace

namespace {

// One archive fragment with a single bad value, and the warning it must produce.
struct Range_Case {
    const char* text;
    const char* warning;  // the whole logged line
};

// Each value reads as the right type; each is brought into its range and named.
TEST(Archive_Json, OutOfRangeValuesAreClampedNamingTheField) {
    // The integers are mostly the limits of a 32-bit int, so they still read as the right type and
    // only then fall out of range. 3e38 likewise still fits a float. Some bounds depend on other
    // fields: last_time_clip may not pass Game_time, so 90 with a Game_time of 50 becomes 50.
    const std::vector<Range_Case> cases = {
        {R"({"Storage_stack":[{"Count":-2147483648}]})",
         "AchiveData: Storage_stack[0].Count: -2147483648 is out of range, read as 0"},
        {R"({"Storage_stack":[{},{"Count":2147483647}]})",
         "AchiveData: Storage_stack[1].Count: 2147483647 is out of range, read as 1000000000"},
        {R"({"Storage_level":2147483647})", "AchiveData: Storage_level: 2147483647 is out of range, read as 2"},
        {R"({"sleep_room":{"Cur_level":-1}})", "AchiveData: sleep_room.Cur_level: -1 is out of range, read as 0"},
        {R"({"All_Cat_Data":[{"Cur_level":-2147483648}]})",
         "AchiveData: All_Cat_Data[0].Cur_level: -2147483648 is out of range, read as 0"},
        {R"({"All_Cat_Data":[{"Cur_pwoer_value":-1e30}]})",
         "AchiveData: All_Cat_Data[0].Cur_pwoer_value: -1.00000002e+30 is out of range, read as 0"},
        {R"({"Game_time":-1e30})", "AchiveData: Game_time: -1e+30 is out of range, read as 0"},
        {R"({"Game_time":3e38})", "AchiveData: Game_time: 3e+38 is out of range, read as 1e+10"},
        {R"({"Game_time":50,"last_time_clip":90})", "AchiveData: last_time_clip: 90 is out of range, read as 50"},
        {R"({"Bgm_Volume":7})", "AchiveData: Bgm_Volume: 7 is out of range, read as 1"},
        {R"({"Game_all_egg":[{"Max_Incubate_Value":15,"Cur_Incubate_Value":-3}]})",
         "AchiveData: Game_all_egg[0].Cur_Incubate_Value: -3 is out of range, read as 0"},
        {R"({"function_room":{"Creat_line_Data_s":[{"slot_2":{"Count":-5}}]}})",
         "AchiveData: function_room.Creat_line_Data_s[0].slot_2.Count: -5 is out of range, read as 0"},
        {R"({"event_save":{"Stone_event_Fill_Count":-7}})",
         "AchiveData: event_save.Stone_event_Fill_Count: -7 is out of range, read as 0"},
        {R"({"event_save":{"Stone_event_gap":-3}})",
         "AchiveData: event_save.Stone_event_gap: -3 is out of range, read as 0"},
    };
    for (const Range_Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so that warnings from the previous one don't count.
        Log_Capture log;
        const AchiveData archive = decode_ok(c.text);
        std::vector<std::string> warnings = log.of(platform::Log_Type::warning);
        // The fragments lack most required keys and would each log a "missing" line. Those are
        // removed, and exactly one range warning must remain.
        std::erase_if(warnings, [](const std::string& line) { return line.starts_with("AchiveData: missing "); });
        EXPECT_EQ(warnings, (std::vector<std::string>{c.warning}));
        std::vector<std::string> again;
        // Clamping edits the archive in place, so it works on a copy. A second pass must find
        // nothing, which shows that every replacement value lies inside its own range.
        AchiveData copy = archive;
        clamp_archive_ranges(copy, again);
        EXPECT_TRUE(again.empty()) << "clamped values are in range";
    }
    Log_Capture log;
    decode_ok(encode_archive(sample_archive()));
    // Passes as long as there are no warnings; lines of other kinds are allowed.
    EXPECT_TRUE(log.lines.empty() || log.of(platform::Log_Type::warning).empty()) << "a sound save is left alone";
}

}  // namespace
