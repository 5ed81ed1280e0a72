/*
 * Walks a decoded archive and forces its numbers into the limits of save_range. One Clamp object
 * goes through all the helpers, each handling one kind of record and passing down the path built
 * so far, so a changed value is logged with its full place in the save. Values are corrected in
 * place and no list entry is removed. Where one field is the upper limit of another, the limit is
 * corrected first.
 */
#include "core/Archive_Ranges.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace save_range;

class Clamp {
public:
    explicit Clamp(std::vector<std::string>& changed) : changed_(changed) {}

    // T is deduced from the value and both bounds together, so all three must have the same type:
    // 0.0f for a float field, 0.0 for a double, 0 for an int32_t. The bounds themselves are
    // allowed.
    template <class T>
    void operator()(const std::string& where, T& value, T low, T high) {
        const T kept = std::clamp(value, low, high);
        if (kept == value) return;
        // The line is built before the assignment, while value still holds the old number. A Count
        // of -5 in the first stack gives "Storage_stack[0].Count: -5 is out of range, read as 0".
        changed_.push_back(where + ": " + text(value) + " is out of range, read as " + text(kept));
        value = kept;
    }

private:
    static std::string text(int32_t value) { return std::to_string(value); }
    // Floats come here too, by promotion to double. Nine significant digits are enough to tell any
    // two floats apart, and the longest result fits well within the buffer.
    static std::string text(double value) {
        char out[32];
        std::snprintf(out, sizeof out, "%.9g", value);
        return out;
    }
    std::vector<std::string>& changed_;
};

std::string at(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

void item(Clamp& clamp, const std::string& where, Material_Data& m) {
    clamp(where + ".Weight", m.Weight, 0.0f, max_amount);
}

void stack(Clamp& clamp, const std::string& where, Material_Count& c) {
    clamp(where + ".Count", c.Count, 0, max_count);
    item(clamp, where + ".Material", c.Material);
}

void genes(Clamp& clamp, const std::string& where, std::vector<Gene_Data>& list) {
    for (size_t i = 0; i < list.size(); ++i) clamp(at(where, i) + ".Incubate_Time", list[i].Incubate_Time, 0.0f, max_timer);
}

void egg(Clamp& clamp, const std::string& where, Egg_Base& e) {
    clamp(where + ".Max_Incubate_Value", e.Max_Incubate_Value, 0.0f, max_timer);
    // The egg's own maximum is the upper bound, so it has to be corrected first. A maximum of -5
    // becomes 0 and the current value then becomes 0 too; with the raw -5 the low bound would
    // exceed the high one, which std::clamp does not allow.
    clamp(where + ".Cur_Incubate_Value", e.Cur_Incubate_Value, 0.0f, e.Max_Incubate_Value);
    genes(clamp, where + ".Gene_List", e.Gene_List);
}

void body(Clamp& clamp, const std::string& where, DeadBody_Base& b) {
    item(clamp, where + ".material", b.material);
    clamp(where + ".mater_Count", b.mater_Count, 0, max_count);
    genes(clamp, where + ".gene_Datas", b.gene_Datas);
}

// Covers the part all rooms share. Fields that belong to one kind of room are handled in rooms(),
// next to the call for that room.
void room(Clamp& clamp, const std::string& where, Room_Save_Dat& r) {
    clamp(where + ".Cur_level", r.Cur_level, 0, max_room_level);
    clamp(where + ".Fuction_Time", r.Fuction_Time, 0.0f, max_timer);
    clamp(where + ".Creat_slider", r.Creat_slider, 0.0f, max_timer);
    clamp(where + ".Cur_material_Count", r.Cur_material_Count, 0, max_count);
    for (size_t i = 0; i < r.Storage_stacl.size(); ++i) item(clamp, at(where + ".Storage_stacl", i), r.Storage_stacl[i]);
}

void event(Clamp& clamp, Event_save_data& e) {
    clamp("event_save.cur_event_time", e.cur_event_time, 0.0f, max_timer);
    clamp("event_save.event_gap", e.event_gap, 0.0f, max_timer);
    clamp("event_save.Stone_event_fix", e.Stone_event_fix, 0.0f, max_timer);
    clamp("event_save.Stone_event_Fill_Count", e.Stone_event_Fill_Count, 0, max_count);
    // A whole number, unlike event_gap above, so it takes the int32_t limit instead of the timer
    // one.
    clamp("event_save.Stone_event_gap", e.Stone_event_gap, 0, max_count);
}

void cat(Clamp& clamp, const std::string& where, Cat_Save_Data& c) {
    genes(clamp, where + ".gene_Datas", c.gene_Datas);
    // Levels have a tight limit taken from the game's tables, while power and experience are only
    // kept from growing absurd. A Cur_level of 55 reads as 40, a negative one as 0.
    clamp(where + ".Cur_level", c.Cur_level, 0, max_cat_level);
    clamp(where + ".Cur_pwoer_value", c.Cur_pwoer_value, 0.0f, max_amount);
    clamp(where + ".Cur_Exp_value", c.Cur_Exp_value, 0.0f, max_amount);
    clamp(where + ".Cur_life", c.Cur_life, 0, max_life);
}

void rooms(Clamp& clamp, AchiveData& a) {
    room(clamp, "incubate_room", a.incubate_room);
    for (size_t i = 0; i < a.incubate_room.Egg_list.size(); ++i)
        item(clamp, at("incubate_room.Egg_list", i), a.incubate_room.Egg_list[i]);
    room(clamp, "Reserch_room", a.Reserch_room);
    body(clamp, "Reserch_room.DeadBody", a.Reserch_room.DeadBody);
    clamp("Reserch_room.deadbody_slider", a.Reserch_room.deadbody_slider, 0.0f, max_timer);
    // Only the genes of this egg are checked; its progress is the separate slider below, not a
    // field of the egg.
    genes(clamp, "Reserch_room.Gene_Egg.Gene_List", a.Reserch_room.Gene_Egg.Gene_List);
    clamp("Reserch_room.Gene_Egg_slider", a.Reserch_room.Gene_Egg_slider, 0.0f, max_timer);
    room(clamp, "creat_room", a.creat_room);
    clamp("creat_room.verage_process", a.creat_room.verage_process, 0.0f, max_timer);
    clamp("creat_room.battary_process", a.creat_room.battary_process, 0.0f, max_timer);
    clamp("creat_room.oil_process", a.creat_room.oil_process, 0.0f, max_timer);
    room(clamp, "function_room", a.function_room);
    for (size_t i = 0; i < a.function_room.Creat_line_Data_s.size(); ++i) {
        Functrion_Line_Data& line = a.function_room.Creat_line_Data_s[i];
        // Built once per line and extended for each part, so a bad weight is reported as, for
        // example, "function_room.Creat_line_Data_s[1].slot_2.Material.Weight".
        const std::string where = at("function_room.Creat_line_Data_s", i);
        clamp(where + ".Creat_slider", line.Creat_slider, 0.0f, max_timer);
        clamp(where + ".Creat_Count", line.Creat_Count, 0, max_count);
        stack(clamp, where + ".slot_1", line.slot_1);
        stack(clamp, where + ".slot_2", line.slot_2);
        for (size_t j = 0; j < line.Line_storage.size(); ++j)
            item(clamp, at(where + ".Line_storage", j), line.Line_storage[j]);
    }
    room(clamp, "teach_room", a.teach_room);
    for (size_t i = 0; i < a.teach_room.Food_Had_time.size(); ++i)
        clamp(at("teach_room.Food_Had_time", i), a.teach_room.Food_Had_time[i], 0.0f, max_timer);
    room(clamp, "sleep_room", a.sleep_room);
    room(clamp, "Command_room", a.Command_room);
    // The storage has no room record here, only a level, and shares the rooms' top level of 2.
    clamp("Storage_level", a.Storage_level, 0, max_room_level);
}

}  // namespace

void clamp_archive_ranges(AchiveData& a, std::vector<std::string>& changed) {
    // Clamp holds a reference to the caller's list and appends to it, so lines already there stay.
    Clamp clamp(changed);
    clamp("Bgm_Volume", a.Bgm_Volume, 0.0f, 1.0f);
    clamp("Sxf_Volume", a.Sxf_Volume, 0.0f, 1.0f);
    event(clamp, a.event_save);
    // Must precede last_time_clip, whose upper bound is the corrected clock. With Game_time 100
    // and last_time_clip 250, the latter reads as 100; with a negative Game_time both end at 0.
    clamp("Game_time", a.Game_time, 0.0, max_clock);
    clamp("last_time_clip", a.last_time_clip, 0.0, a.Game_time);
    for (size_t i = 0; i < a.Storage_stack.size(); ++i) stack(clamp, at("Storage_stack", i), a.Storage_stack[i]);
    for (size_t i = 0; i < a.All_Abanden_list.size(); ++i)
        item(clamp, at("All_Abanden_list", i) + ".Material", a.All_Abanden_list[i].Material);
    for (size_t i = 0; i < a.gene_Data_Counts.size(); ++i)
        clamp(at("gene_Data_Counts", i) + ".Count", a.gene_Data_Counts[i].Count, 0, max_count);
    for (size_t i = 0; i < a.Game_all_egg.size(); ++i) egg(clamp, at("Game_all_egg", i), a.Game_all_egg[i]);
    for (size_t i = 0; i < a.sleep_room_eggs.size(); ++i) egg(clamp, at("sleep_room_eggs", i), a.sleep_room_eggs[i]);
    for (size_t i = 0; i < a.Game_all_dead_body.size(); ++i) body(clamp, at("Game_all_dead_body", i), a.Game_all_dead_body[i]);
    // Each cat is checked, however many there are; decode_archive has already refused a save with
    // more than max_cats.
    for (size_t i = 0; i < a.All_Cat_Data.size(); ++i) cat(clamp, at("All_Cat_Data", i), a.All_Cat_Data[i]);
    rooms(clamp, a);
    for (size_t i = 0; i < a.All_Ship_Data.size(); ++i) {
        Ship_Data& ship = a.All_Ship_Data[i];
        const std::string where = at("All_Ship_Data", i);
        clamp(where + ".Fly_time", ship.Fly_time, 0.0f, max_timer);
        // Bounded by the general timer limit and not by Fly_time, so a current time above the
        // ship's flight time passes unchanged, unlike an egg's progress.
        clamp(where + ".Cur_Fly_time", ship.Cur_Fly_time, 0.0f, max_timer);
        clamp(where + ".Cur_sleep_time", ship.Cur_sleep_time, 0.0f, max_timer);
        clamp(where + ".Cur_respawn_time", ship.Cur_respawn_time, 0.0f, max_timer);
    }
    clamp("Autosave_gap", a.Autosave_gap, 0.0f, max_timer);
}
