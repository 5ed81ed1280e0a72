#pragma once
// The game ships no recorded sound: every clip is rendered at start-up from a small
// recipe in the sound table. A recipe is a few voices playing note lists on simple
// waveforms; effects are one or two short voices, music a melody over bass and pad.
// Rendering is deterministic and never touches the game's random source, so a seed
// replays the same colony whether or not the sounds were made.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Synth_Wave { sine, square, triangle, saw, noise };

struct Synth_Note {
    float frequency = 0;  // Hz; 0 is a rest
    float beats = 1;
};

struct Synth_Voice {
    Synth_Wave wave = Synth_Wave::square;
    std::vector<Synth_Note> notes;
    float gain = 0.3f;
    // Per note, in seconds; the release sits inside the note so notes never overlap.
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;  // level 0-1
    float release = 0.05f;
    float duty = 0.5f;       // square waves only
    float slide = 0;         // semitones per second over each note (zaps, drops)
    float noise = 0;         // 0-1 of white noise mixed into a tonal wave
    float lowpass = 0;       // Hz, 0 for none; softens square waves and noise
    float vibrato = 0;       // semitones of depth
    float vibrato_rate = 5;  // Hz
};

struct Synth_Recipe {
    float bpm = 60;  // at 60 a beat is one second, which suits effects
    std::vector<Synth_Voice> voices;
};

struct Synth_Pcm {
    int sample_rate = 0;
    std::vector<float> samples;  // mono, -1 to 1
    float length() const { return sample_rate ? static_cast<float>(samples.size()) / sample_rate : 0; }
};

inline constexpr int synth_sample_rate = 22050;

// "C5:0.5 E5 G#4:1 R:0.25 440:0.1": pitch and beats; a missing length repeats the last.
// On a bad token, returns nothing and says which token in `error`.
std::optional<std::vector<Synth_Note>> parse_synth_notes(std::string_view text, std::string* error = nullptr);
std::optional<Synth_Wave> synth_wave_from_name(std::string_view name);

// The length of the longest voice, in seconds.
float synth_length(const Synth_Recipe& recipe);
Synth_Pcm render_synth(const Synth_Recipe& recipe, int sample_rate = synth_sample_rate);
