#pragma once
// The sound table: every sound of the game by kind and name, and the cat voices.
// The table describes sounds; the clips are rendered from its recipes once per
// engine and looked up through the manager, so the table itself stays read-only.
#include <string>
#include <string_view>
#include <vector>

#include "audio/Audio_Type.h"
#include "audio/Sound_Synth.h"
#include "platform/audio.h"

class Json_Reader;

struct Audio_Item {
    Audio_Item(std::string name = {}, Synth_Recipe recipe = {})
        : Audio_name(std::move(name)), Auido_clip(std::move(recipe)) {}

    std::string Audio_name;
    Synth_Recipe Auido_clip;  // the recipe of the clip; no voices means no clip
    bool has_clip() const { return !Auido_clip.voices.empty(); }
};

struct Audio_List {
    Audio_Type Type = Audio_Type::Null;
    std::vector<Audio_Item> Auido_item_list;
};

// A group of clips played at random (`Play_Random_auido`).
struct Audio_Data {
    std::string audio_name;
    std::vector<platform::Clip_Id> audio_list;
};

struct Audio_Data_Table {
    static constexpr const char* file_name = "Audio_Data_Table.json";

    std::vector<Audio_List> Audio_item_Tabl;
    std::vector<Audio_Item> Cat_list;

    // Where an item sits, so the manager can keep its clip beside it.
    struct Place {
        int list = -1;  // index into Audio_item_Tabl
        int item = -1;
        explicit operator bool() const { return list >= 0; }
    };
    // The first list of the kind, then the first item of that name in it.
    Place Find(Audio_Type type, std::string_view name) const;
};

// One list per kind, each name prefixed by its list's kind and unique in it (or it
// could never be played), cat voices with clips, and recipes that make sound.
void read_table(const Json_Reader& root, Audio_Data_Table& table);

// The kind a name's prefix stands for ("UI_..." is UI); Null when it names none.
Audio_Type Audio_Type_Of_Name(std::string_view name);

// The clip of an item in this engine, found by name once made. Its samples are
// rendered from the recipe only when it is first heard: a run without sound never
// renders any. no_clip for an item without a recipe.
platform::Clip_Id Make_Audio_Clip(platform::Audio& audio, const Audio_Item& item);
