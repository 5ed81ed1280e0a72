/*
 * Checks the bookkeeping of clips, voices and volumes without any sound device. A Recording_Output
 * takes the place of a real output and writes each call down as text, so a test can play through
 * an Audio_Source, step the engine to pass time and compare the full list of calls. Voices are
 * named by slot and generation, which shows when a slot has been used again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/log.h"

using namespace platform;

namespace {

// Writes down every call the bookkeeping makes, one line each.
struct Recording_Output : Audio_Output {
    std::vector<std::string> calls;
    // Gives 1.2 for slot 1 in generation 2. The generation rises with each voice started, so a
    // reused slot gets a new name.
    static std::string v(Voice_Id id) { return std::to_string(id.slot) + "." + std::to_string(id.generation); }
    void add_clip(Clip_Id id, const Audio_Clip& c) override {
        calls.push_back("clip " + std::to_string(id) + " " + c.name);
    }
    void play(Voice_Id id, Clip_Id clip, bool loop, float volume) override {
        calls.push_back("play " + v(id) + " clip " + std::to_string(clip) + (loop ? " loop " : " once ") +
                        std::to_string(volume).substr(0, 4));
    }
    void stop(Voice_Id id) override { calls.push_back("stop " + v(id)); }
    void pause(Voice_Id id) override { calls.push_back("pause " + v(id)); }
    void resume(Voice_Id id) override { calls.push_back("resume " + v(id)); }
    void set_volume(Voice_Id id, float volume) override {
        calls.push_back("volume " + v(id) + " " + std::to_string(volume).substr(0, 4));
    }
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_log_to_stderr(false);
        listener = add_log_listener([this](const std::string& m, const std::string&, Log_Type) { errors.push_back(m); });
        audio().set_output(&out);
        // 8000 mono samples at 8000 per second last 1 s; in stereo the same 8000 samples are 4000
        // frames, or 0.5 s.
        one_second = audio().add_clip("UI_大按钮通用", std::vector<int16_t>(8000), 1, 8000);
        half_second = audio().add_clip("BGM_基建", std::vector<int16_t>(8000), 2, 8000);
        // Drops whatever the setup caused, so the lists in the tests begin with the first voice.
        out.calls.clear();
    }
    void TearDown() override {
        remove_log_listener(listener);
        set_log_to_stderr(true);
    }
    Audio& audio() { return engine.audio(); }
    Audio_Source& source() {
        // Made once, on first use, and owned by the scene. The pointer isn't reset when the object
        // is destroyed, so source() must not be called after that.
        if (!source_) source_ = &engine.scene().create("player").add<Audio_Source>();
        return *source_;
    }
    void run(float seconds, float dt = 0.25f) {
        // The small margin keeps a rounding error in t from adding one more step; run(0.75f) takes
        // three.
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine.step(dt);
    }

    Recording_Output out;  // outlives the engine, whose sources stop their voices when it goes
    Engine engine;
    std::vector<std::string> errors;
    int listener = 0;
    Clip_Id one_second = no_clip, half_second = no_clip;
    Audio_Source* source_ = nullptr;
};

}  // namespace

TEST_F(AudioTest, ClipsKnowTheirLengthAndBadPcmIsRefused) {
    EXPECT_FLOAT_EQ(audio().clip_length(one_second), 1);
    EXPECT_FLOAT_EQ(audio().clip_length(half_second), 0.5f) << "stereo counts frames, not samples";
    EXPECT_EQ(audio().find_clip("BGM_基建"), half_second);
    EXPECT_EQ(audio().find_clip("BGM_战斗"), no_clip);
    EXPECT_EQ(audio().clip_length(no_clip), 0);

    struct Bad {
        std::vector<int16_t> samples;
        int channels, rate;
    };
    // Three channels, a rate of zero, and nine samples that don't split into stereo pairs.
    const Bad bad[] = {{std::vector<int16_t>(10), 3, 8000}, {std::vector<int16_t>(10), 1, 0}, {std::vector<int16_t>(9), 2, 8000}};
    for (const auto& b : bad) EXPECT_EQ(audio().add_clip("bad", b.samples, b.channels, b.rate), no_clip);
    EXPECT_EQ(audio().add_clip("UI_大按钮通用", std::vector<int16_t>(80), 1, 8000), one_second);
    EXPECT_FLOAT_EQ(audio().clip_length(one_second), 1) << "the first clip of a name is kept";
    // Three refused clips and the repeated name; looking up an unknown name or no_clip logs
    // nothing.
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(audio().clip_count(), 2u);
}

// Clips made on demand cost nothing until heard: never under the silent output,
// once when a heard output first plays them, and a wrong count keeps the length.
TEST_F(AudioTest, ClipsMadeOnDemandAreMadeOnceWhenFirstHeard) {
    int made = 0;
    const auto maker = [&made](size_t count) {
        return [&made, count] {
            ++made;
            return std::vector<int16_t>(count);
        };
    };
    audio().set_output(nullptr);
    const Clip_Id lazy = audio().add_clip("UI_取消", maker(4000), 4000, 1, 8000);
    EXPECT_FLOAT_EQ(audio().clip_length(lazy), 0.5f);
    audio().play(lazy, false, 1);
    EXPECT_EQ(made, 0) << "the silent output needs no samples";

    out.calls.clear();
    audio().set_output(&out);  // the voice still sounding needs its samples now
    EXPECT_EQ(made, 1);
    // Clips 1, 2 and 3, then the voice started during silence.
    ASSERT_EQ(out.calls.size(), 4u);
    EXPECT_EQ(out.calls[2], "clip 3 UI_取消") << "the output hears of the clip before its voice";
    EXPECT_EQ(out.calls[3].substr(0, 4), "play");
    audio().play(lazy, false, 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(audio().clip(lazy)->samples.size(), 4000u);

    // Delivers 100 samples where 4000 were promised: the clip ends up with 4000 and keeps its 0.5
    // s, and the one error comes from here.
    const Clip_Id short_one = audio().add_clip("UI_短", maker(100), 4000, 1, 8000);
    audio().play(short_one, false, 1);
    EXPECT_EQ(audio().clip(short_one)->samples.size(), 4000u);
    EXPECT_FLOAT_EQ(audio().clip_length(short_one), 0.5f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AudioTest, OneShotEndsAfterItsLengthAndALoopGoesOn) {
    source().play_one_shot(one_second);
    source().clip = half_second;
    source().loop = true;
    source().play();
    // 0.75 s is one and a half passes of the loop, which leaves its clock at 0.25 s, while the
    // one-shot still has 0.25 s to go.
    run(0.75f);
    EXPECT_TRUE(source().is_playing());
    EXPECT_FLOAT_EQ(source().time(), 0.25f) << "the loop wrapped once";
    engine.set_time_scale(0);  // a paused game still hears its sounds end
    run(0.25f);
    EXPECT_EQ(audio().voice_count(), 1u) << "the one-shot ended at 1 s";
    run(10);
    EXPECT_TRUE(source().is_playing());
    EXPECT_EQ(out.calls, (std::vector<std::string>{"play 0.1 clip 1 once 1.00", "play 1.2 clip 2 loop 1.00", "stop 0.1"}));
}

TEST_F(AudioTest, PauseHoldsTheClockAndResumeGoesOn) {
    source().clip = one_second;
    source().play();
    run(0.5f);
    source().pause();
    EXPECT_FALSE(source().is_playing());
    run(5);
    EXPECT_FLOAT_EQ(source().time(), 0.5f);
    // 0.5 s of the clip are left, and the 5 s of pause took nothing from them, so two runs of 0.25
    // s end it.
    source().resume();
    run(0.25f);
    EXPECT_TRUE(source().is_playing());
    run(0.25f);
    EXPECT_FALSE(source().is_playing());
    EXPECT_EQ(out.calls, (std::vector<std::string>{"play 0.1 clip 1 once 1.00", "pause 0.1", "resume 0.1", "stop 0.1"}));
}

TEST_F(AudioTest, VolumesReachEveryVoiceOfTheSource) {
    source().set_volume(0.5f);
    source().clip = half_second;
    source().loop = true;
    source().play();
    // The one-shot's own 0.5 multiplies the source volume: 0.5 * 0.5 = 0.25 at the start, and 1 *
    // 0.5 = 0.50 once the source goes to its limit of 1.
    source().play_one_shot(one_second, 0.5f);
    source().set_volume(1.5f);  // clamped
    source().stop();
    EXPECT_FALSE(source().is_playing());
    EXPECT_EQ(out.calls, (std::vector<std::string>{"play 0.1 clip 2 loop 0.50", "play 1.2 clip 1 once 0.25",
                                                   "volume 0.1 1.00", "volume 1.2 0.50", "stop 0.1", "stop 1.2"}));
}

TEST_F(AudioTest, RestartingAndDestroyingStopTheOldVoices) {
    source().clip = one_second;
    source().play();
    source().play();  // restart from the top
    source().play_one_shot(no_clip);  // nothing to play
    run(0.5f);
    // The first voice, 0.1, was ended by the restart; its slot now holds 0.2, and only the
    // generation tells them apart.
    const Voice_Id stale{0, 1};
    audio().stop(stale);  // an old id never touches the voice now in its slot
    EXPECT_TRUE(source().is_playing());
    EXPECT_FLOAT_EQ(source().time(), 0.5f);
    engine.scene().destroy(source().object());
    engine.step(0.01f);
    EXPECT_EQ(audio().voice_count(), 0u);
    EXPECT_EQ(out.calls, (std::vector<std::string>{"play 0.1 clip 1 once 1.00", "stop 0.1", "play 0.2 clip 1 once 1.00",
                                                   "stop 0.2"}));
}

TEST_F(AudioTest, ANewOutputLearnsTheClipsAndWhatIsSounding) {
    source().clip = half_second;
    source().loop = true;
    source().play();
    source().pause();
    Recording_Output late;
    // A paused voice is passed on as play followed by pause, so the new output holds it in the
    // same state.
    audio().set_output(&late);
    EXPECT_EQ(late.calls, (std::vector<std::string>{"clip 1 UI_大按钮通用", "clip 2 BGM_基建", "play 0.1 clip 2 loop 1.00",
                                                    "pause 0.1"}));
    // late is a local and the engine outlives it, so it must be taken out before the test returns.
    audio().set_output(nullptr);  // back to silence; the bookkeeping goes on
    source().resume();
    EXPECT_TRUE(source().is_playing());
    EXPECT_EQ(late.calls.size(), 4u);
}
