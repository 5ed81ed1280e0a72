/*
 * Turns sound names into clips and plays them through two sources, one for effects and one for
 * music. A name goes through Find_Clip() to a cache that makes each clip on first use; effects
 * then end in Play_audio_clip() and music in Switch_Bgm(), which sets the countdown update() uses
 * to replay the piece. Init_Instance() has to run before any playing, as it creates the sources
 * and sizes the caches.
 */
#include "audio/Audio_Manager.h"

#include <string>

#include "core/ArchiveData_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

void Audio_Manager::Init_Instance() {
    // The caches mirror the table's shape, so lists of 3 and 5 items give rows of 3 and 5 unmade
    // slots. They must be ready before the Find_Clip() call below, which indexes into them.
    table_clips_.clear();
    for (const auto& list : Audio_Table->Audio_item_Tabl)
        table_clips_.emplace_back(list.Auido_item_list.size(), unmade);
    cat_clips_.assign(Audio_Table->Cat_list.size(), unmade);
    Sxf_Audio_source = &object().add<platform::Audio_Source>();
    Bgm_Audio_source = &object().add<platform::Audio_Source>();
    normale_bgm = Find_Clip(Audio_Type::BGM, normale_bgm_name);
}

platform::Clip_Id Audio_Manager::Clip_Of(platform::Clip_Id& slot, const Audio_Item& item) {
    // slot refers into a cache, so the new id is stored there and later calls reuse it.
    if (slot == unmade) slot = Make_Audio_Clip(scene().engine().audio(), item);
    return slot;
}

void Audio_Manager::start() {
    float bgm_volume = 1;
    float sxf_volume = 1;
    if (auto* archive = ArchiveData_manager::Instance()) {
        bgm_volume = archive->Get_Bgm_Volume();
        sxf_volume = archive->Get_Sxf_Volume();
        // Without notifying: the archive already holds these values.
        if (bgm_slider) bgm_slider->set_value_without_notify(bgm_volume);
        if (sxf_slider) sxf_slider->set_value_without_notify(sxf_volume);
    }
    // Set before the music starts, so its first moments already have the saved volume, or 1
    // without an archive.
    Bgm_Audio_source->set_volume(bgm_volume);
    Sxf_Audio_source->set_volume(sxf_volume);
    inite_Bgm();
}

void Audio_Manager::update() {
    // Real time for both timers: a paused game (speed 0) must not hold back the
    // interface's sounds, and at double speed the music still plays to its end.
    const float dt = time().unscaled_delta_time;
    if (Cur_Audio_time > 0) Cur_Audio_time -= dt;
    // The countdown stands still while the music is paused; otherwise it would run out early and
    // restart the piece before its end.
    if (cur_time > 0 && !Bgm_Audio_source->is_paused()) {
        cur_time -= dt;
        if (cur_time <= 0) {
            Bgm_Audio_source->stop();
            Bgm_Audio_source->clip = Cur_Bgm;
            Bgm_Audio_source->play();
            // Starts again from the full length, dropping any overshoot. A clip of length 0 leaves
            // the countdown at 0 and is not replayed.
            cur_time = bgm_lenth;
        }
    }
}

platform::Clip_Id Audio_Manager::Find_Clip(Audio_Type type, std::string_view audio_name) {
    const auto place = Audio_Table->Find(type, audio_name);
    if (!place) {
        platform::log_error("找不到音效 " + std::string(enum_name(type)) + " " + std::string(audio_name));
        return platform::no_clip;
    }
    const auto list = static_cast<size_t>(place.list), item = static_cast<size_t>(place.item);
    return Clip_Of(table_clips_[list][item], Audio_Table->Audio_item_Tabl[list].Auido_item_list[item]);
}

void Audio_Manager::Play_vxf_audio(Audio_Type type, std::string_view audio_name) {
    temp_clip = Find_Clip(type, audio_name);
    Play_audio_clip(temp_clip);
}

void Audio_Manager::Play_single_audio(Audio_Type type, std::string_view audio_name) {
    // One cooldown serves all names: with Audio_CD at 0.1, a call 0.05 seconds after another is
    // dropped even if it asks for a different sound.
    if (Cur_Audio_time > 0) return;
    Cur_Audio_time = Audio_CD;
    Play_vxf_audio(type, audio_name);
}

void Audio_Manager::Play_single_audio(std::string_view audio_name) {
    // This overload restarts the cooldown without waiting for it, so it plays at once and holds
    // back the overload above.
    Cur_Audio_time = Audio_CD;
    Play_vxf_audio(Audio_Type_Of_Name(audio_name), audio_name);
}

void Audio_Manager::Player_Random_Cat(int random_value) {
    auto& random = platform::random();
    // The draw starts at 0 and must fall below random_value, so 0 plays nothing and higher values
    // play more often.
    if (random.range(0, 101) >= random_value || cat_clips_.empty()) return;
    const auto pick = static_cast<size_t>(random.index(static_cast<int>(cat_clips_.size())));
    Play_audio_clip(Clip_Of(cat_clips_[pick], Audio_Table->Cat_list[pick]));
}

void Audio_Manager::Play_Random_auido(std::string_view audio_name) {
    for (const auto& group : audio_data_list) {
        if (group.audio_name != audio_name) continue;
        // An empty group has nothing to pick from and stays silent, as does a name that matches no
        // group.
        if (group.audio_list.empty()) return;
        Play_audio_clip(
            group.audio_list[static_cast<size_t>(platform::random().index(static_cast<int>(group.audio_list.size())))]);
        return;
    }
}

void Audio_Manager::Play_audio_clip(platform::Clip_Id clip) {
    // The effect methods all pass through here, so this one check covers every lookup that found
    // no clip.
    if (clip != platform::no_clip) Sxf_Audio_source->play_one_shot(clip);
}

void Audio_Manager::inite_Bgm() {
    if (normale_bgm != platform::no_clip) Switch_Bgm(normale_bgm);
}

void Audio_Manager::Switch_Bgm(platform::Clip_Id clip) {
    Bgm_Audio_source->stop();
    Cur_Bgm = clip;
    // Length and countdown are set together: a 90 second piece is due again after 90 unpaused
    // seconds. Callers rule out no_clip first.
    bgm_lenth = cur_time = scene().engine().audio().clip_length(Cur_Bgm);
    Bgm_Audio_source->clip = Cur_Bgm;
    Bgm_Audio_source->play();
}

void Audio_Manager::Play_Other_bgm(std::string_view bgm_name) {
    const platform::Clip_Id clip = Find_Clip(Audio_Type::BGM, bgm_name);
    // A piece the table lacks leaves the music as it is rather than falling silent.
    if (clip != platform::no_clip) Switch_Bgm(clip);
}

void Audio_Manager::Player_Boss_bgm() {
    // Kept once found; a failed lookup is tried, and logged, again on the next call while the
    // current music plays on.
    if (Boss_bgm == platform::no_clip) Boss_bgm = Find_Clip(Audio_Type::BGM, Boss_bgm_name);
    if (Boss_bgm != platform::no_clip) Switch_Bgm(Boss_bgm);
}

void Audio_Manager::Pasue_Bgm() { Bgm_Audio_source->pause(); }
void Audio_Manager::UnPasue_Bgm() { Bgm_Audio_source->resume(); }

void Audio_Manager::Change_Bgm_volume(float value) {
    // The source changes at once, even without an archive; the stored value is what start() reads
    // back.
    Bgm_Audio_source->set_volume(value);
    if (auto* archive = ArchiveData_manager::Instance()) archive->Set_Bgm_Volume(value);
}

void Audio_Manager::Change_Sxf_volume(float value) {
    Sxf_Audio_source->set_volume(value);
    if (auto* archive = ArchiveData_manager::Instance()) archive->Set_Sxf_Volume(value);
}
