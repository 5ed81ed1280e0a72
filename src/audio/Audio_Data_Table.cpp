/*
 * Looks sounds up by kind and name and turns their recipes into clips of 16-bit mono samples,
 * rendered by a closure handed to the audio engine.
 */
#include "audio/Audio_Data_Table.h"

#include <algorithm>
#include <cmath>

Audio_Data_Table::Place Audio_Data_Table::Find(Audio_Type type, std::string_view name) const {
    for (size_t l = 0; l < Audio_item_Tabl.size(); ++l) {
        if (Audio_item_Tabl[l].Type != type) continue;
        const auto& items = Audio_item_Tabl[l].Auido_item_list;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Audio_name == name) return {static_cast<int>(l), static_cast<int>(i)};
        return {};
    }
    return {};
}

Audio_Type Audio_Type_Of_Name(std::string_view name) {
    // Without an underscore find gives npos and the whole name is the prefix: "UI_x" and "UI" both
    // yield UI.
    const std::string_view prefix = name.substr(0, name.find('_'));
    for (Audio_Type type : {Audio_Type::BGM, Audio_Type::转场, Audio_Type::事件, Audio_Type::角色, Audio_Type::UI})
        if (prefix == enum_name(type)) return type;
    return Audio_Type::Null;
}

platform::Clip_Id Make_Audio_Clip(platform::Audio& audio, const Audio_Item& item) {
    if (!item.has_clip()) return platform::no_clip;
    // Clips are shared by name, so an item whose name is already taken gets the existing clip.
    if (const auto found = audio.find_clip(item.Audio_name); found != platform::no_clip) return found;
    // The length is worked out from the recipe alone, since the samples do not exist yet when the
    // clip is added.
    const auto frames = static_cast<size_t>(std::llround(synth_length(item.Auido_clip) * synth_sample_rate));
    auto make = [recipe = item.Auido_clip] {
        const Synth_Pcm pcm = render_synth(recipe);
        std::vector<int16_t> samples(pcm.samples.size());
        std::transform(pcm.samples.begin(), pcm.samples.end(), samples.begin(),
                       [](float s) { return static_cast<int16_t>(std::lround(s * 32767.0f)); });
        return samples;
    };
    return audio.add_clip(item.Audio_name, std::move(make), frames, 1, synth_sample_rate);
}
