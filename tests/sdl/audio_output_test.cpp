/*
 * Plays voices into an SDL output and checks which of them sound and on which channel. The fixture
 * opens the output, hands it to the engine and registers a tone, so most calls travel from the
 * engine's audio to the output. The late-stop test calls the output directly in order to choose
 * the voice ids itself. The device test does without the fixture, so it sets and restores the
 * driver variable and the logging on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"

using namespace platform;

namespace {

// Mono samples of a sine wave: 2 seconds at 22050 give 44100 of them. The peak of 8000 stays well
// inside the 16-bit range.
std::vector<int16_t> tone(float seconds, int rate) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(static_cast<float>(i) * 0.05f));
    return s;
}

// Runs under SDL's dummy audio driver, so no sound card is needed.
class AudioOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        set_log_to_stderr(false);
        ASSERT_TRUE(output.open());
        engine.audio().set_output(&output);
        clip = engine.audio().add_clip("tone", tone(2, 22050), 1, 22050);
    }
    void TearDown() override {
        // output is declared after engine and so destroyed before it; the engine has to let go of
        // it first.
        engine.audio().set_output(nullptr);
        set_log_to_stderr(true);
    }
    Engine engine;
    sdl::Sdl_Audio_Output output;
    Clip_Id clip = no_clip;
};

TEST_F(AudioOutput, VoicesPlayPauseResumeAndStop) {
    const Voice_Id v = engine.audio().play(clip, true, 0.5f);
    EXPECT_TRUE(output.sounding(v));
    engine.audio().pause(v);
    EXPECT_FALSE(output.sounding(v));
    engine.audio().resume(v);
    EXPECT_TRUE(output.sounding(v));
    engine.audio().stop(v);
    EXPECT_FALSE(output.sounding(v));
    EXPECT_EQ(output.channel_of(v), -1);
}

TEST_F(AudioOutput, EveryVoiceGetsAChannelOfItsOwn) {
    std::vector<Voice_Id> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(engine.audio().play(clip, true, 1));
    std::vector<int> channels;
    for (Voice_Id v : voices) {
        EXPECT_TRUE(output.sounding(v));
        channels.push_back(output.channel_of(v));
    }
    // Sorting puts equal channels side by side, where unique would drop one and return an earlier
    // end.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
}

// A stop that arrives after the voice's channel went to another voice changes nothing.
TEST_F(AudioOutput, LateStopLeavesTheChannelsNewVoice) {
    const Voice_Id old_voice{0, 1}, new_voice{1, 2};
    output.play(old_voice, clip, false, 1);
    const int channel = output.channel_of(old_voice);
    output.stop(old_voice);
    output.play(new_voice, clip, false, 1);
    // The case only means something if the new voice really took over the old one's channel.
    ASSERT_EQ(output.channel_of(new_voice), channel);
    output.stop(old_voice);
    EXPECT_TRUE(output.sounding(new_voice));
}

TEST(AudioOutputDevice, NoDeviceMeansSilenceAndOneLogLine) {
    set_log_to_stderr(false);
    int lines = 0;
    const int listener = add_log_listener([&](const std::string&, const std::string&, Log_Type) { ++lines; });
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text getenv points to; later, before only tells
    // whether the variable was set at all.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        sdl::Sdl_Audio_Output output;
        EXPECT_FALSE(output.open());
        EXPECT_FALSE(output.is_open());
        output.play({0, 1}, 1, false, 1);  // silent, harmless
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    remove_log_listener(listener);
    set_log_to_stderr(true);
    // The listener was there for both the failed open and the play after it, so the play adds no
    // line of its own.
    EXPECT_EQ(lines, 1);
}

}  // namespace
