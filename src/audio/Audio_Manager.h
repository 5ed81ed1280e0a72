#pragma once
// Plays the music and every sound effect of a scene. Effects are named by text whose
// prefix is their kind ("UI_大按钮通用"); the manager renders the table's clips when it
// is created, so every name resolves without a file. The music is one clip played
// once and restarted by a timer, so switching pieces (base, battle, boss) is just a
// new clip and a new timer. The two volumes live in the save archive.
#include <string_view>
#include <vector>

#include "audio/Audio_Data_Table.h"
#include "core/SigleManger.h"
#include "platform/audio_source.h"
#include "platform/widgets/slider.h"

class Audio_Manager : public SigleManger_Mono<Audio_Manager> {
public:
    explicit Audio_Manager(const Audio_Data_Table& table) : Audio_Table(&table) {}

    platform::Audio_Source* Sxf_Audio_source = nullptr;
    platform::Audio_Source* Bgm_Audio_source = nullptr;
    platform::Clip_Id normale_bgm = platform::no_clip;
    platform::Clip_Id Boss_bgm = platform::no_clip;  // made when first played
    platform::Clip_Id Cur_Bgm = platform::no_clip;
    const Audio_Data_Table* Audio_Table;
    platform::Slider* sxf_slider = nullptr;
    platform::Slider* bgm_slider = nullptr;
    float bgm_lenth = 0;
    float cur_time = 0;
    float Audio_CD = 0.1f;
    float Cur_Audio_time = 0;
    std::vector<Audio_Data> audio_data_list;
    platform::Clip_Id temp_clip = platform::no_clip;

    static constexpr std::string_view normale_bgm_name = "BGM_基建";
    static constexpr std::string_view Boss_bgm_name = "BGM_战斗";

    void start() override;
    void update() override;

    // For code that may run where no manager was made (a bare test scene): plays
    // through the scene's manager, or not at all.
    static void Play(Audio_Type type, std::string_view audio_name) {
        if (Audio_Manager* manager = Instance()) manager->Play_vxf_audio(type, audio_name);
    }

    void Play_vxf_audio(Audio_Type type, std::string_view audio_name);
    void Play_single_audio(Audio_Type type, std::string_view audio_name);
    void Play_single_audio(std::string_view audio_name);
    void Player_Random_Cat(int random_value);
    void Play_Random_auido(std::string_view audio_name);
    void Play_audio_clip(platform::Clip_Id clip);
    void Play_Other_bgm(std::string_view bgm_name);
    void Player_Boss_bgm();
    void Pasue_Bgm();
    void UnPasue_Bgm();
    void Change_Bgm_volume(float value);
    void Change_Sxf_volume(float value);

    // The clip of a table entry; no_clip, with an error logged, for a name the table lacks.
    platform::Clip_Id Find_Clip(Audio_Type type, std::string_view audio_name);

protected:
    void Init_Instance() override;

private:
    void inite_Bgm();
    void Switch_Bgm(platform::Clip_Id clip);

    // Clips are rendered when first played: the start of a scene then pays only for
    // its music, and the battle music waits for the first battle.
    static constexpr platform::Clip_Id unmade = -1;
    platform::Clip_Id Clip_Of(platform::Clip_Id& slot, const Audio_Item& item);

    // Beside the table's lists and items, index for index.
    std::vector<std::vector<platform::Clip_Id>> table_clips_;
    std::vector<platform::Clip_Id> cat_clips_;
};
