/*
 * Fills the audio table from its JSON asset and reports each problem at the field it concerns
 * instead of stopping at the first. Control goes down from read_table through read_items and
 * read_recipe to read_voice, which reads a single synth voice. The typed lists and the cat voices
 * share read_items; only the name rule differs. Rows are added to the table before they are
 * checked, so a faulty row is still in it afterwards.
 */
#include <cmath>
#include <set>
#include <string>

#include "audio/Audio_Data_Table.h"
#include "data/Table_Loader.h"

namespace {

// Long enough for any tune, short enough that a typo cannot fill the memory.
constexpr float max_clip_seconds = 120;

// The field takes the value that was read even when it lies out of range; the range only decides
// whether a problem is reported.
void read_bounded(const Json_Reader& row, std::string_view key, float& field, float low, float high) {
    const Json_Reader value = row.child(key);
    if (!value.read(field)) return;
    // Written as "not inside" so that a NaN, which fails both comparisons, is reported too.
    if (!(field >= low && field <= high))
        value.problem("must be from " + std::to_string(low) + " to " + std::to_string(high));
}

void read_voice(const Json_Reader& row, Synth_Voice& voice) {
    const Json_Reader wave = row.child("wave");
    std::string wave_name;
    // An unknown wave name is reported and leaves the voice with the wave it already had.
    if (wave.read_required(wave_name)) {
        if (const auto w = synth_wave_from_name(wave_name))
            voice.wave = *w;
        else
            wave.problem("must be sine, square, triangle, saw or noise");
    }
    const Json_Reader notes = row.child("notes");
    std::string text;
    if (notes.read_required(text)) {
        std::string error;
        // A text that cannot be parsed is reported with the parser's own message. One that parses
        // to no notes at all is a problem of its own.
        if (auto parsed = parse_synth_notes(text, &error)) {
            voice.notes = std::move(*parsed);
            if (voice.notes.empty()) notes.problem("must hold at least one note");
        } else {
            notes.problem(error);
        }
    }
    read_bounded(row, "gain", voice.gain, 0, 1);
    read_bounded(row, "attack", voice.attack, 0, 10);
    read_bounded(row, "decay", voice.decay, 0, 10);
    read_bounded(row, "sustain", voice.sustain, 0, 1);
    read_bounded(row, "release", voice.release, 0, 10);
    // The bounds stop short of 0 and 1, where a pulse wave would hold one level and make no sound.
    read_bounded(row, "duty", voice.duty, 0.01f, 0.99f);
    read_bounded(row, "slide", voice.slide, -96, 96);
    read_bounded(row, "noise", voice.noise, 0, 1);
    read_bounded(row, "lowpass", voice.lowpass, 0, 20000);
    read_bounded(row, "vibrato", voice.vibrato, 0, 12);
    read_bounded(row, "vibrato_rate", voice.vibrato_rate, 0, 50);
}

void read_recipe(const Json_Reader& clip, std::string_view prefix, Synth_Recipe& recipe) {
    if (!clip.present()) return;  // an item may have no clip
    if (!clip.expect_object()) return;
    read_bounded(clip, "bpm", recipe.bpm, 1, 1000);
    const Json_Reader voices = clip.child("voices");
    const auto no_label = [](const Json_Reader&) { return std::string(); };
    for_each_row(voices, std::string(prefix) + "voice ", no_label,
                 [&](const Json_Reader& row, size_t) { read_voice(row, recipe.voices.emplace_back()); });
    // Asked only of a real array, so a value of another kind does not get this message as well.
    if (voices.kind() == Json_Reader::Kind::array && voices.size() == 0) voices.problem("must not be empty");
    // Measured last, because the length depends on the voices read above. The message spells out
    // the limit, so change it together with max_clip_seconds.
    if (synth_length(recipe) > max_clip_seconds) clip.problem("is longer than 120 seconds");
}

const auto name_label = [](const Json_Reader& element) {
    return element.child("Audio_name").peek_string().value_or("");
};

// Reads one list of items; `kind` is the prefix every name must carry (Null for none).
void read_items(const Json_Reader& list, const std::string& prefix, Audio_Type kind, std::vector<Audio_Item>& items) {
    // Lives for one call, so a name must be unique within its list but may come back in another
    // list.
    std::set<std::string> names;
    for_each_row(list, prefix, name_label, [&](const Json_Reader& row, size_t index) {
        Audio_Item& item = items.emplace_back();
        const Json_Reader name = row.child("Audio_name");
        if (name.read_required(item.Audio_name)) {
            // The tests form one chain, so a name gets at most one problem.
            if (item.Audio_name.empty())
                name.problem("must not be empty");
            else if (!names.insert(item.Audio_name).second)
                name.problem("is used twice in this list");
            else if (kind != Audio_Type::Null && Audio_Type_Of_Name(item.Audio_name) != kind)
                name.problem(std::string("must start with ") + enum_name(kind) + "_");
        }
        // The prefix grows on the way down: the third item of the second list reports its voices
        // under "list 2 row 3 voice ".
        read_recipe(row.child("Auido_clip"), prefix + "row " + std::to_string(index + 1) + " ", item.Auido_clip);
    });
}

}  // namespace

void read_table(const Json_Reader& root, Audio_Data_Table& table) {
    if (!root.expect_object()) return;
    std::set<Audio_Type> kinds;
    const auto kind_label = [](const Json_Reader& element) { return enum_label<Audio_Type>(element, "Type"); };
    for_each_row(root.child("Audio_item_Tabl"), "", kind_label, [&](const Json_Reader& row, size_t index) {
        Audio_List& list = table.Audio_item_Tabl.emplace_back();
        const Json_Reader type = row.child("Type");
        if (type.read_required(list.Type)) {
            // A list typed Null is reported but still read; read_items then skips the test of the
            // names' prefix.
            if (list.Type == Audio_Type::Null)
                type.problem("must not be Null");
            else if (!kinds.insert(list.Type).second)
                type.problem("already has a list; only the first is ever played");
        }
        const std::string prefix = "list " + std::to_string(index + 1) + " ";
        read_items(row.child("Auido_item_list"), prefix, list.Type, list.Auido_item_list);
    });
    const Json_Reader cats = root.child("Cat_list");
    read_items(cats, "Cat_list ", Audio_Type::Null, table.Cat_list);
    // read_recipe accepts an item without a clip, so the cat voices, which must have one, are
    // checked here once their list is filled.
    for (size_t i = 0; i < table.Cat_list.size(); ++i)
        if (!table.Cat_list[i].has_clip()) cats.element(i).problem("a cat voice needs a clip");
}
