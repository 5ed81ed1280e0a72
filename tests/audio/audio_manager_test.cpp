/*
 * Runs the audio manager inside a real engine whose output is replaced by a recorder, so each test
 * reads which clips were started and how loud. Time moves only through explicit engine steps,
 * which makes the music timer and the gap between effects exact to check. The manager is created
 * after any archive, since it takes its volumes when it starts. Taking the recorded names also
 * empties the record, so successive checks see only new plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Test_Folder.h"
#include "support/Recording_Output.h"
#include "audio/Audio_Manager.h"
#include "core/ArchiveData_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

using Names = std::vector<std::string>;

// The length matters more than the sound: the music timer runs for these seconds.
Synth_Recipe tone(float seconds) {
    Synth_Voice voice;
    voice.notes = {{440, seconds}};
    return {60, {voice}};
}

// Two tunes of different length, 1 s and 0.5 s, let a test tell whose length the timer holds. The
// cat voices sit in a list of their own, outside the typed groups.
Audio_Data_Table small_table() {
    Audio_Data_Table table;
    table.Audio_item_Tabl.push_back({Audio_Type::BGM, {{"BGM_基建", tone(1)}, {"BGM_战斗", tone(0.5f)}}});
    table.Audio_item_Tabl.push_back({Audio_Type::UI, {{"UI_大按钮通用", tone(0.05f)}, {"UI_小选择通用", tone(0.05f)}}});
    table.Cat_list = {{"猫叫1", tone(0.1f)}, {"猫叫2", tone(0.1f)}};
    return table;
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is set before anything can save, so archive writes land in the temporary
        // folder.
        platform::set_data_dir(folder.path.string());
        engine.audio().set_output(&output);
    }
    // The setting is global and would otherwise outlive this test's folder.
    void TearDown() override { platform::set_data_dir(""); }

    Audio_Manager& create() {
        auto& manager = engine.scene().create("Audio_Manager").add<Audio_Manager>(table);
        // A step of zero seconds runs the start without using up any of the tune or the effect
        // gap.
        engine.step(0);  // start
        return manager;
    }

    Temp_Folder folder;
    Log_Capture log;
    Audio_Data_Table table = small_table();
    Recording_Output output;  // outlives the engine that talks to it
    platform::Engine engine;
};

TEST_F(AudioManagerTest, StartsTheBaseMusicAtTheArchivedVolumesAndStoresChanges) {
    auto& archive = engine.scene().create("ArchiveData_manager").add<ArchiveData_manager>();
    archive.Set_Bgm_Volume(0.25f);
    archive.Set_Sxf_Volume(0.5f);
    Audio_Manager& audio = create();
    ASSERT_EQ(output.plays.size(), 1u);
    EXPECT_EQ(output.plays[0].clip, "BGM_基建");
    EXPECT_FALSE(output.plays[0].loop) << "the timer restarts it";
    EXPECT_FLOAT_EQ(output.plays[0].volume, 0.25f);

    audio.Play_vxf_audio(Audio_Type::UI, "UI_大按钮通用");
    EXPECT_FLOAT_EQ(output.plays.back().volume, 0.5f);

    audio.Change_Bgm_volume(0.75f);
    audio.Change_Sxf_volume(0.125f);
    // A volume change must reach the source already playing as well as the archive.
    EXPECT_FLOAT_EQ(audio.Bgm_Audio_source->volume(), 0.75f);
    EXPECT_FLOAT_EQ(archive.Load_Data().Bgm_Volume, 0.75f);
    EXPECT_FLOAT_EQ(archive.Load_Data().Sxf_Volume, 0.125f);
}

TEST_F(AudioManagerTest, WithoutAnArchiveVolumesAreFullAndNothingIsWritten) {
    Audio_Manager& audio = create();
    EXPECT_FLOAT_EQ(audio.Bgm_Audio_source->volume(), 1);
    EXPECT_FLOAT_EQ(audio.Sxf_Audio_source->volume(), 1);
    audio.Change_Bgm_volume(0.5f);
    EXPECT_FLOAT_EQ(audio.Bgm_Audio_source->volume(), 0.5f);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

TEST_F(AudioManagerTest, RateLimitedEffectsKeepTheirGapInRealTime) {
    Audio_Manager& audio = create();
    output.plays.clear();
    audio.Play_single_audio(Audio_Type::UI, "UI_大按钮通用");
    audio.Play_vxf_audio(Audio_Type::UI, "UI_小选择通用");
    audio.Play_single_audio(Audio_Type::UI, "UI_大按钮通用");
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用", "UI_小选择通用"}));

    // A paused game must not silence its interface for good.
    engine.set_time_scale(0);
    // Game time stands still here, so only real time can close the gap: 0.05 s is still too short,
    // 0.11 s in total is enough.
    engine.step(0.05f);
    audio.Play_single_audio(Audio_Type::UI, "UI_大按钮通用");
    EXPECT_TRUE(output.take().empty());
    engine.step(0.06f);
    audio.Play_single_audio(Audio_Type::UI, "UI_大按钮通用");
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用"}));

    // By name the gap is set but not waited for.
    audio.Play_single_audio("UI_小选择通用");
    EXPECT_EQ(output.take(), (Names{"UI_小选择通用"}));
    // The play by name came through while the gap of the previous effect was running, and it
    // starts the full gap again.
    EXPECT_FLOAT_EQ(audio.Cur_Audio_time, audio.Audio_CD);
}

TEST_F(AudioManagerTest, MusicRestartsWhenItsClipEndsWhateverTheGameSpeed) {
    Audio_Manager& audio = create();
    output.plays.clear();
    engine.set_time_scale(2);
    // Nine steps make 0.9 real seconds but 1.8 game seconds, so a timer on game time would already
    // have restarted the 1 s tune.
    for (int i = 0; i < 9; ++i) engine.step(0.1f);
    EXPECT_TRUE(output.plays.empty()) << "double speed must not cut the tune in half";
    engine.step(0.15f);
    EXPECT_EQ(output.take(), (Names{"BGM_基建"}));
    // The timer holds the time left and restarts from the full length; the 0.05 s overshoot is not
    // carried over.
    EXPECT_FLOAT_EQ(audio.cur_time, 1);

    audio.Pasue_Bgm();
    // Two seconds would outlast the whole tune. Afterwards the full second is still left, hence
    // the step of 1.01.
    engine.step(2);
    EXPECT_TRUE(output.plays.empty()) << "paused music holds its timer";
    audio.UnPasue_Bgm();
    engine.step(1.01f);
    EXPECT_EQ(output.take(), (Names{"BGM_基建"}));
}

TEST_F(AudioManagerTest, SwitchingMusicRestartsTheTimerWithTheNewClip) {
    Audio_Manager& audio = create();
    // Leaves 0.1 s of the old tune. Had that remainder survived the switch, the 0.4 s step below
    // would restart the music too early.
    engine.step(0.9f);
    output.plays.clear();
    audio.Play_Other_bgm("BGM_战斗");
    EXPECT_EQ(output.take(), (Names{"BGM_战斗"}));
    EXPECT_FLOAT_EQ(audio.bgm_lenth, 0.5f);
    engine.step(0.4f);
    EXPECT_TRUE(output.plays.empty());
    engine.step(0.11f);
    EXPECT_EQ(output.take(), (Names{"BGM_战斗"}));

    // Asking for the boss music starts its clip again even though the same tune is already
    // current.
    audio.Player_Boss_bgm();
    EXPECT_EQ(output.take(), (Names{"BGM_战斗"}));
    audio.Play_Other_bgm("BGM_基建");
    EXPECT_EQ(output.take(), (Names{"BGM_基建"}));
    EXPECT_FLOAT_EQ(audio.cur_time, 1);
}

TEST_F(AudioManagerTest, NamesTheTableLacksPlayNothingAndAreLogged) {
    Audio_Manager& audio = create();
    output.plays.clear();
    audio.Play_vxf_audio(Audio_Type::角色, "UI_大按钮通用");  // right name, wrong kind
    audio.Play_single_audio("Nope_大按钮通用");
    audio.Play_Other_bgm("BGM_没有");
    EXPECT_TRUE(output.plays.empty());
    // One error for each of the three calls above.
    EXPECT_EQ(log.errors().size(), 3u);
    EXPECT_EQ(audio.Cur_Bgm, audio.normale_bgm) << "a missing piece leaves the music playing";
}

TEST_F(AudioManagerTest, RandomCatVoiceByChanceAndGroupsByName) {
    Audio_Manager& audio = create();
    output.plays.clear();
    platform::random().seed(3);
    // Chances of 0 and 101 sit at the two ends of the roll, so no draw can change whether a voice
    // plays. The seed only makes the choice of voice repeatable.
    for (int i = 0; i < 50; ++i) audio.Player_Random_Cat(0);
    EXPECT_TRUE(output.plays.empty());
    for (int i = 0; i < 50; ++i) audio.Player_Random_Cat(101);
    ASSERT_EQ(output.plays.size(), 50u);
    const Names voices = output.take();
    EXPECT_NE(std::count(voices.begin(), voices.end(), "猫叫1"), 0);
    EXPECT_NE(std::count(voices.begin(), voices.end(), "猫叫2"), 0) << "every voice can come up";

    const auto clip = audio.Find_Clip(Audio_Type::UI, "UI_小选择通用");
    // The groups are filled by hand: one without clips and one with a single clip, so the random
    // pick has one possible result. An empty group and an unknown name both play nothing.
    audio.audio_data_list = {{"空", {}}, {"选择", {clip}}};
    audio.Play_Random_auido("空");
    audio.Play_Random_auido("别的");
    EXPECT_TRUE(output.plays.empty());
    audio.Play_Random_auido("选择");
    EXPECT_EQ(output.take(), (Names{"UI_小选择通用"}));
}

TEST_F(AudioManagerTest, ClipsAreMadeWhenFirstPlayedOncePerEngine) {
    Audio_Manager& audio = create();
    EXPECT_EQ(engine.audio().clip_count(), 1u) << "only the music that starts";
    const auto play_all = [](Audio_Manager& manager) {
        manager.Play_vxf_audio(Audio_Type::UI, "UI_大按钮通用");
        manager.Play_vxf_audio(Audio_Type::UI, "UI_大按钮通用");
        manager.Player_Boss_bgm();
        for (int i = 0; i < 20; ++i) manager.Player_Random_Cat(101);
    };
    play_all(audio);
    const size_t clips = engine.audio().clip_count();
    // The base tune, the large button sound, the boss tune and two cat voices. Repeated plays add
    // nothing, and the small selection sound is not played, so it is not made.
    EXPECT_EQ(clips, 5u);

    engine.register_scene("Next", [this](platform::Scene& scene) { scene.create("Audio").add<Audio_Manager>(table); });
    engine.load_scene_now("Next");
    // The new scene has its own manager, so it is looked up instead of using the reference from
    // the first scene.
    play_all(*Audio_Manager::Instance());
    EXPECT_EQ(engine.audio().clip_count(), clips) << "the next scene reuses them";
    // The message is evaluated only when the check fails, so indexing the first error never
    // touches an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
}

}  // namespace
