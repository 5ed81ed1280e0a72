/*
 * Turns note text into mono samples by way of small synthetic voices. parse_synth_notes builds the
 * note list of a voice, synth_length takes the longest voice, and render_synth sizes a silent
 * buffer from it. render_voice then adds one voice after another into that buffer, drawing a
 * waveform, mixing noise, filtering and shaping each sample. The mix is cut to range at the end.
 * Filter, phase and noise state live inside one render_voice call, so voices do not influence each
 * other.
 */
#include "audio/Sound_Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;
// Counted in samples: at 22050 Hz a bent pitch is refreshed about every 0.7 ms.
constexpr size_t control_period = 16;

// Semitones above C in the octave, for the letters A to G.
constexpr int letter_semitone[] = {9, 11, 0, 2, 4, 5, 7};

// The whole text must be one number, so "1.5x" fails although from_chars would stop happily after
// 1.5. from_chars also reads "inf", which is why the value is tested for being finite.
std::optional<float> parse_float(std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> parse_pitch(std::string_view text) {
    if (text == "R" || text == "r") return 0.0f;
    if (text.empty()) return std::nullopt;
    const char letter = text[0];
    // Only capital letters are note names; other text goes on to be read as a frequency in Hz.
    if (letter >= 'A' && letter <= 'G') {
        int semitone = letter_semitone[letter - 'A'];
        size_t i = 1;
        if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
        int octave = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
        if (ec != std::errc() || end != text.data() + text.size() || octave < 0 || octave > 9) return std::nullopt;
        // MIDI numbering, in which A4 is 69: octave 4 gives 60, the letter A adds 9, and the next
        // line yields exactly 440 Hz. C5 becomes 72, three semitones higher.
        const int midi = (octave + 1) * 12 + semitone;
        return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    }
    const auto hz = parse_float(text);
    // Zero is refused because a frequency of 0 means a rest, which has to be written as R.
    if (!hz || *hz <= 0 || *hz > 20000) return std::nullopt;
    return hz;
}

// Small and seeded per voice: the game's own random source must not be drawn from here.
struct Noise {
    // Must not be zero, since the shifts and xors would then give zero for ever. From any other
    // value they never reach it.
    uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Level at t seconds into a note. With attack 0.005, decay 0.05 and sustain 0.6, t = 0.03 is
// halfway through the decay and gives 0.8.
float envelope(const Synth_Voice& v, float t, float length) {
    float level;
    if (v.attack > 0 && t < v.attack) {
        level = t / v.attack;
    } else if (v.decay > 0 && t < v.attack + v.decay) {
        level = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    } else {
        level = v.sustain;
    }
    const float left = length - t;
    // The release scales whatever stage is running instead of replacing it, so a note too short to
    // reach its sustain still fades to nothing at its end.
    if (v.release > 0 && left < v.release) level *= std::max(left, 0.0f) / v.release;
    return level;
}

// A table with interpolation: start-up renders whole tunes and std::sin per sample
// was most of the cost.
struct Sine_Table {
    static constexpr int size = 2048;
    // One entry more than size, so that the last step has a right-hand neighbour to interpolate
    // towards.
    float values[size + 1];
    Sine_Table() {
        for (int i = 0; i <= size; ++i) values[i] = std::sin(two_pi * static_cast<float>(i) / size);
    }
    float operator()(float phase) const {
        const float x = phase * size;
        // A phase that rounds up to 1 would index one step too far; the limit keeps values[i + 1]
        // inside the table.
        const int i = std::min(static_cast<int>(x), size - 1);
        return values[i] + (values[i + 1] - values[i]) * (x - static_cast<float>(i));
    }
};
// Filled during static initialisation, so nothing may be rendered from another file's static
// initialiser, which could run first.
const Sine_Table sine_table;

// Phase runs from 0 to 1 over one cycle. The triangle rises from -1 at 0 to 1 at 0.5 and falls
// back; a square with duty 0.25 is high for the first quarter.
float oscillator(Synth_Wave wave, float phase, float duty, Noise& noise) {
    switch (wave) {
        case Synth_Wave::sine: return sine_table(phase);
        case Synth_Wave::square: return phase < duty ? 1.0f : -1.0f;
        case Synth_Wave::triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Synth_Wave::saw: return 2 * phase - 1;
        case Synth_Wave::noise: return noise.next();
    }
    return 0;
}

float voice_seconds(const Synth_Voice& voice, float bpm) {
    float beats = 0;
    for (const auto& note : voice.notes) beats += note.beats;
    return beats * 60 / bpm;
}

void render_voice(const Synth_Voice& v, float bpm, uint32_t seed, std::vector<float>& out, int rate) {
    Noise noise{seed | 1};  // xorshift sticks at zero
    float phase = 0;
    float filtered = 0;
    // Smoothing factor of a one-pole low-pass: 1000 Hz at a rate of 22050 gives about 0.25, so
    // each sample moves a quarter of the way to the input. A factor of 1 lets the input through
    // unchanged.
    const float alpha = v.lowpass > 0 ? 1 - std::exp(-two_pi * v.lowpass / static_cast<float>(rate)) : 1;
    const float dt = 1.0f / static_cast<float>(rate);
    double start_beats = 0;
    for (const auto& note : v.notes) {
        // Start positions come from the running beat count, so long tunes do not drift.
        const size_t first = static_cast<size_t>(std::llround(start_beats * 60 / bpm * rate));
        start_beats += note.beats;
        // The buffer was sized from a float sum of beats while this count is a double, so rounding
        // could place the end a sample past it.
        const size_t last = std::min(out.size(), static_cast<size_t>(std::llround(start_beats * 60 / bpm * rate)));
        // A rest leaves the buffer as it is, but the beat count has already moved on. Phase and
        // filter carry over into the next note.
        if (note.frequency <= 0) continue;
        const float length = static_cast<float>(last - first) * dt;
        float freq = note.frequency;
        for (size_t i = first; i < last; ++i) {
            const float t = static_cast<float>(i - first) * dt;
            // Pitch bends change slowly; working them out every few samples is inaudible.
            if ((v.slide != 0 || v.vibrato != 0) && (i - first) % control_period == 0) {
                // In semitones, twelve to a doubling: a slide of -24 has reached -12 after half a
                // second, which turns 440 Hz into 220.
                float semis = v.slide * t;
                if (v.vibrato != 0) semis += v.vibrato * sine_table(std::fmod(v.vibrato_rate * t, 1.0f));
                freq = note.frequency * std::exp2(semis / 12);
            }
            float s = oscillator(v.wave, phase, v.duty, noise);
            if (v.noise > 0 && v.wave != Synth_Wave::noise) s = s * (1 - v.noise) + noise.next() * v.noise;
            filtered += alpha * (s - filtered);
            // Added, not assigned, because the earlier voices are already in the buffer.
            out[i] += filtered * envelope(v, t, length) * v.gain;
            phase += freq * dt;
            phase -= std::floor(phase);
        }
    }
}

}  // namespace

std::optional<std::vector<Synth_Note>> parse_synth_notes(std::string_view text, std::string* error) {
    std::vector<Synth_Note> notes;
    float beats = 1;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\t' || text[pos] == '|') {
            ++pos;
            continue;
        }
        const size_t end = std::min(text.find_first_of(" \n\t|", pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // The length outlives its token: in "C5:0.5 E5 R:0.25 G4" E5 lasts half a beat and G4 a
        // quarter.
        const size_t colon = token.find(':');
        const auto pitch = parse_pitch(token.substr(0, colon));
        if (colon != std::string_view::npos) {
            const auto b = parse_float(token.substr(colon + 1));
            if (!b || *b <= 0) {
                if (error) *error = "bad length in note \"" + std::string(token) + "\"";
                return std::nullopt;
            }
            beats = *b;
        }
        if (!pitch) {
            if (error) *error = "bad pitch in note \"" + std::string(token) + "\"";
            return std::nullopt;
        }
        notes.push_back({*pitch, beats});
    }
    return notes;
}

std::optional<Synth_Wave> synth_wave_from_name(std::string_view name) {
    if (name == "sine") return Synth_Wave::sine;
    if (name == "square") return Synth_Wave::square;
    if (name == "triangle") return Synth_Wave::triangle;
    if (name == "saw") return Synth_Wave::saw;
    if (name == "noise") return Synth_Wave::noise;
    return std::nullopt;
}

float synth_length(const Synth_Recipe& recipe) {
    // Checked here because voice_seconds divides by the tempo.
    if (recipe.bpm <= 0) return 0;
    float longest = 0;
    for (const auto& voice : recipe.voices) longest = std::max(longest, voice_seconds(voice, recipe.bpm));
    return longest;
}

Synth_Pcm render_synth(const Synth_Recipe& recipe, int sample_rate) {
    Synth_Pcm pcm;
    pcm.sample_rate = sample_rate;
    if (sample_rate <= 0) return pcm;
    pcm.samples.assign(static_cast<size_t>(std::llround(synth_length(recipe) * sample_rate)), 0.0f);
    uint32_t seed = 0x9e3779b9u;
    for (const auto& voice : recipe.voices) {
        render_voice(voice, recipe.bpm, seed, pcm.samples, sample_rate);
        // A new seed for the next voice keeps two noisy voices from playing the same noise. The
        // sequence starts from the same constant on each call, so a voice's noise depends on its
        // place in the recipe.
        seed = seed * 1664525u + 1013904223u;
    }
    // Voices are summed without scaling: two peaks of 0.6 that meet make 1.2 and are cut to 1.
    for (float& s : pcm.samples) s = std::clamp(s, -1.0f, 1.0f);
    return pcm;
}
