/*
 * Checks the path from note text to samples: parse_synth_notes turns a string into notes, a recipe
 * gathers voices of such notes with a tempo, and render_synth mixes them into PCM. The tests judge
 * the sound by sample count, sign changes and peak instead of stored reference audio.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/Sound_Synth.h"
#include "platform/random.h"

namespace {

// Dereferences the parse result unchecked, so the notes given here must be valid.
Synth_Voice voice(Synth_Wave wave, const char* notes) {
    Synth_Voice v;
    v.wave = wave;
    v.notes = *parse_synth_notes(notes);
    return v;
}

}  // namespace

TEST(SoundSynthTest, NotesParseAndBadTokensAreNamed) {
    // Seven tokens give six notes, because the bar sign only separates.
    const auto notes = parse_synth_notes("A4:0.5 C5 | R:0.25 C#4:1 Bb3 440.5:0.1");
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 6u);
    EXPECT_FLOAT_EQ((*notes)[0].frequency, 440);
    EXPECT_FLOAT_EQ((*notes)[1].beats, 0.5f) << "a missing length repeats the last one";
    EXPECT_NEAR((*notes)[1].frequency, 523.25f, 0.01f);
    EXPECT_FLOAT_EQ((*notes)[2].frequency, 0);
    EXPECT_NEAR((*notes)[3].frequency, 277.18f, 0.01f);
    EXPECT_NEAR((*notes)[4].frequency, 233.08f, 0.01f);
    EXPECT_FLOAT_EQ((*notes)[5].frequency, 440.5f);

    for (const char* bad : {"H4:1", "C:1", "C4:0", "C4:-1", "C4:x", "C4:nan", "0:1", "C44:1", "C4:1:2"}) {
        std::string error;
        EXPECT_FALSE(parse_synth_notes(bad, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

TEST(SoundSynthTest, RenderHasTheTempoLengthAndPitch) {
    Synth_Recipe recipe;
    // At 120 bpm a beat lasts 0.5 s, so the sine voice takes 1 s and the square one 0.25 s.
    recipe.bpm = 120;
    recipe.voices.push_back(voice(Synth_Wave::sine, "A4:1 R:1"));
    recipe.voices.push_back(voice(Synth_Wave::square, "C4:0.5"));
    EXPECT_FLOAT_EQ(synth_length(recipe), 1.0f) << "two beats at 120 bpm, the longest voice";
    // Muted so that the square wave adds no sign changes to the count below.
    recipe.voices[1].gain = 0;
    const Synth_Pcm pcm = render_synth(recipe, 8000);
    ASSERT_EQ(pcm.samples.size(), 8000u);

    int crossings = 0;
    // A sine changes sign twice a cycle: 220 cycles in half a second make 440.
    for (size_t i = 1; i < 4000; ++i) crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
    EXPECT_NEAR(crossings, 440, 4) << "half a second of 440 Hz";
    for (size_t i = 4000; i < pcm.samples.size(); ++i) ASSERT_EQ(pcm.samples[i], 0) << "the rest is silent";
}

TEST(SoundSynthTest, NotesStartAndEndAtSilenceAndLoudMixesClamp) {
    Synth_Recipe recipe;
    recipe.voices.push_back(voice(Synth_Wave::square, "C5:0.2 E5:0.2"));
    // Two identical square voices at full gain add up to more than 1, so a peak of exactly 1 shows
    // the clamp.
    recipe.voices[0].gain = 1;
    recipe.voices.push_back(recipe.voices[0]);
    const Synth_Pcm pcm = render_synth(recipe);
    const size_t note = pcm.samples.size() / 2;
    // No clicks: each note fades in from and out to nothing.
    for (size_t i : {size_t{0}, note - 1, note, pcm.samples.size() - 1})
        EXPECT_LT(std::abs(pcm.samples[i]), 0.05f) << i;
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
    EXPECT_FLOAT_EQ(peak, 1.0f);
}

TEST(SoundSynthTest, NoiseIsRepeatableAndLeavesTheGameRandomAlone) {
    Synth_Recipe recipe;
    recipe.voices.push_back(voice(Synth_Wave::noise, "C4:0.1"));
    recipe.voices.push_back(voice(Synth_Wave::triangle, "C4:0.1"));
    recipe.voices[1].noise = 0.5f;

    platform::random().seed(7);
    // A separate generator with the same seed predicts the next shared draw; a render that drew
    // from the shared one would shift it.
    const int expected = platform::Random(7).range(0, 1 << 30);
    const Synth_Pcm first = render_synth(recipe);
    EXPECT_EQ(platform::random().range(0, 1 << 30), expected);
    EXPECT_EQ(render_synth(recipe).samples, first.samples);
    float energy = 0;
    for (float s : first.samples) energy += s * s;
    // Silence would also be repeatable, so the noise must carry some energy.
    EXPECT_GT(energy, 1.0f);
}
