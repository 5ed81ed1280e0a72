/*
 * Walks the fields of a record through a visitor v, handing over each one as a key and a
 * reference. Json_Reader::read() calls describe() once it has found an object, and v(key, field)
 * reads the child of that name into the field; Json_Writer::write() opens an object and writes the
 * children. A field that is itself a record or a list leads back into read() or write(), which
 * reach the next describe(). Nothing is returned: problems go to the list the reader carries, and
 * a failed field does not stop those after it.
 */
#pragma once
// The field lists of the value records, keys spelled and ordered as the save file
// has them; a derived record lists its base first. One list per record serves
// both directions (see core/Json_Io.h), and table loaders reuse the lists of the
// records their rows share with the save (genes, items).
#include "core/Material_Data.h"
#include "core/AchiveData.h"
#include "core/Cat_Save_Data.h"
#include "core/Event_save_data.h"
#include "core/Room_Save_Dat.h"
#include "core/Cat_Darw_Package.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Data.h"
#include "core/Gene_Egg_Base.h"
#include "core/Egg_Base.h"
#include "core/Formula_Data.h"
#include "core/Ship_Data.h"

// V is deduced, not named, because the reader passes itself as const and the writer does not. For
// reading V becomes const Json_Reader, so the same V& parameter binds to both.
template <class V>
void describe(V& v, Material_Data& r) {
    // An enumeration travels as its number: 卵 is written as 14. On reading, a number that
    // enum_valid() rejects is recorded as a problem and the field keeps what it had.
    v("material_Type", r.material_Type);
    v("Weight", r.Weight);
    v("Item_Code", r.Item_Code);
    v("enemy_type", r.enemy_type);
}

template <class V>
void describe(V& v, Material_Count& r) {
    v("Count", r.Count);
    // Becomes an object of its own inside this one, so a bad weight is reported under the path
    // Material.Weight.
    v("Material", r.Material);
}

template <class V>
void describe(V& v, Abanden_point& r) {
    v("point", r.point);
    v("level", r.level);
    v("Material", r.Material);
}

template <class V>
void describe(V& v, Need_Material_data& r) {
    v("material_Type", r.material_Type);
    // Both counts are written whichever one the entry uses, so a recipe's entry also carries its
    // Spawn_Count, 0 by default.
    v("Spawn_Count", r.Spawn_Count);
    v("need_count", r.need_count);
}

template <class V>
void describe(V& v, Gene_Data& r) {
    v("Gene_ID", r.Gene_ID);
    v("gene_rare", r.gene_rare);
    v("gene_type", r.gene_type);
    v("gene_name", r.gene_name);
    v("Lock_Gene", r.Lock_Gene);
    v("Incubate_Time", r.Incubate_Time);
    v("is_Lock", r.is_Lock);
    v("Value_1", r.Value_1);
    v("Value_2", r.Value_2);
    v("CD", r.CD);
}

template <class V>
void describe(V& v, Gene_Data_Count& r) {
    v("gene", r.gene);
    v("Count", r.Count);
}

template <class V>
void describe(V& v, Mode_sprte& r) {
    // Sprite ids go through picture(), a separate member that the reader and the writer both have,
    // and not through the call operator used for plain values.
    v.picture("back_sprite", r.back_sprite);
    v.picture("Out_line_sprite", r.Out_line_sprite);
    v("Mode_Id", r.Mode_Id);
}

template <class V>
void describe(V& v, Cat_Textrue& r) {
    v("cat_name", r.cat_name);
    v("Head_Color", r.Head_Color);
    v("Bear_Color", r.Bear_Color);
    v("Body_Color", r.Body_Color);
    v("Hand_Color", r.Hand_Color);
    v("Tail_Color", r.Tail_Color);
    v.picture("Head_sprite", r.Head_sprite);
    v.picture("Bear_sprite", r.Bear_sprite);
    v.picture("Body_sprite", r.Body_sprite);
    v.picture("Hand_sprite", r.Hand_sprite);
    v.picture("Tail_sprite", r.Tail_sprite);
}

template <class V>
void describe(V& v, Cat_Darw_Package& r) {
    v("head_modle", r.head_modle);
    v("bear_modle", r.bear_modle);
    v("body_modle", r.body_modle);
    v("tail_modle", r.tail_modle);
    v("eye_modle", r.eye_modle);
    v("hand_modle", r.hand_modle);
    v("Cat_draw", r.Cat_draw);
    v("Cat_color", r.Cat_color);
    v("acc_name", r.acc_name);
    v("Skin_name", r.Skin_name);
}

template <class V>
void describe(V& v, Cat_Draw_Save_Data& r) {
    v("Head_Index", r.Head_Index);
    v("Bear_Index", r.Bear_Index);
    v("Body_Index", r.Body_Index);
    // The strings are the file format, odd spellings included. The member may be renamed freely,
    // but a changed string would count as a missing key on reading, and the field would keep its
    // default with no problem recorded.
    v("Trail_Index", r.Trail_Index);
    v("Eye_Index", r.Eye_Index);
    v("Draw_texture", r.Draw_texture);
    v("Cat_color", r.Cat_color);
    v("acc_name", r.acc_name);
    v("Skin_name", r.Skin_name);
}

template <class V>
void describe(V& v, Egg_Base& r) {
    v("Max_Incubate_Value", r.Max_Incubate_Value);
    v("Cur_Incubate_Value", r.Cur_Incubate_Value);
    v("Complite_Incubate", r.Complite_Incubate);
    v("HashCode", r.HashCode);
    v("Creat_Complite", r.Creat_Complite);
    v("Front_name", r.Front_name);
    v("Cat_name", r.Cat_name);
    v("Gene_List", r.Gene_List);
    v("cat_pacage", r.cat_pacage);
}

template <class V>
void describe(V& v, DeadBody_Base& r) {
    v("enemy_name", r.enemy_name);
    v("material", r.material);
    v("mater_Count", r.mater_Count);
    v("gene_Datas", r.gene_Datas);
    // Spelled hasCode here, while Egg_Base and Gene_Egg_Base use HashCode; the keys are not
    // interchangeable.
    v("hasCode", r.hasCode);
}

template <class V>
void describe(V& v, Gene_Egg_Base& r) {
    v("HashCode", r.HashCode);
    v("Cat_name", r.Cat_name);
    v("Gene_List", r.Gene_List);
}

template <class V>
void describe(V& v, Formula_Data& r) {
    v("need_Material", r.need_Material);
    v("Spawn_Material", r.Spawn_Material);
    v("Spawn_Count", r.Spawn_Count);
    v("Spawn_Time", r.Spawn_Time);
}

template <class V>
void describe(V& v, Functrion_Line_Data& r) {
    v("Creat_slider", r.Creat_slider);
    v("Creat_Count", r.Creat_Count);
    v("slot_1", r.slot_1);
    v("slot_2", r.slot_2);
    v("Line_storage", r.Line_storage);
}

template <class V>
void describe(V& v, Ship_Data& r) {
    v("ship_id", r.ship_id);
    v("Fly_time", r.Fly_time);
    v("Cur_Fly_time", r.Cur_Fly_time);
    v("Fly_direct", r.Fly_direct);
    v("Cur_point", r.Cur_point);
    v("end_point", r.end_point);
    v("start_point", r.start_point);
    v("ship_state", r.ship_state);
    v("Ship_Type", r.Ship_Type);
    v("Cur_sleep_time", r.Cur_sleep_time);
    v("Cur_respawn_time", r.Cur_respawn_time);
    v("Had_attack", r.Had_attack);
    v("onback", r.onback);
}

template <class V>
void describe(V& v, Fly_Order_Save_Data& r) {
    v("mode", r.mode);
    v("heading", r.heading);
    v("point", r.point);
    v("point_distance", r.point_distance);
    v("track_ship_id", r.track_ship_id);
}

template <class V>
void describe(V& v, Event_save_data& r) {
    v("type", r.type);
    v("cur_event_time", r.cur_event_time);
    v("event_gap", r.event_gap);
    v("Stone_event_gap", r.Stone_event_gap);
    v("Stone_event_Holl", r.Stone_event_Holl);
    v("Stone_event_fix", r.Stone_event_fix);
    v("Stone_event_Fill_Count", r.Stone_event_Fill_Count);
}

template <class V>
void describe(V& v, Cat_Save_Data& r) {
    v("Cat_Darw", r.Cat_Darw);
    v("gene_Datas", r.gene_Datas);
    v("Point", r.Point);
    // Cur_level and Level are two separate keys. If their strings were swapped, one build would
    // still read back its own files correctly, because the same list writes and reads, but it
    // would mix up the two in files written before the swap.
    v("Cur_level", r.Cur_level);
    v("Level", r.Level);
    v("Cur_pwoer_value", r.Cur_pwoer_value);
    v("Cur_Exp_value", r.Cur_Exp_value);
    v("Work_priority", r.Work_priority);
    v("on_Battale", r.on_Battale);
    v("Cur_life", r.Cur_life);
    v("Front_name", r.Front_name);
    v("Cat_name", r.Cat_name);
}

template <class V>
void describe(V& v, Room_Save_Dat& r) {
    v("Cur_level", r.Cur_level);
    v("Fuction_Time", r.Fuction_Time);
    v("Creat_slider", r.Creat_slider);
    v("Cur_material_Count", r.Cur_material_Count);
    // A list found in the text replaces the old contents: read() clears it and sizes it first, so
    // three saved items give exactly three. If the key is absent, the list stays as it was.
    v("Storage_stacl", r.Storage_stacl);
}

template <class V>
void describe(V& v, Function_Save_Dat& r) {
    // The cast picks the base record's describe(); without it the call would match this same
    // function again and never end. Calling describe() directly, not through v with a key, puts
    // the base fields in the same object, so this record has seven keys side by side: five from
    // the base and two of its own.
    describe(v, static_cast<Room_Save_Dat&>(r));
    v("formula_Datas", r.formula_Datas);
    v("Creat_line_Data_s", r.Creat_line_Data_s);
}

template <class V>
void describe(V& v, Reserch_Save_Data& r) {
    describe(v, static_cast<Room_Save_Dat&>(r));
    // Written even when the lab holds no body: the record is then an ordinary object whose code is
    // 0, so emptiness is told by the code and not by a missing key.
    v("DeadBody", r.DeadBody);
    v("deadbody_slider", r.deadbody_slider);
    v("Gene_Egg", r.Gene_Egg);
    v("Gene_Egg_slider", r.Gene_Egg_slider);
}

template <class V>
void describe(V& v, Teach_Save_Data& r) {
    describe(v, static_cast<Room_Save_Dat&>(r));
    // Position is the seat number, so a bad entry must not shift the rest. The reader sizes the
    // list before reading, so a rejected second entry stays Null (0) and the third is still read
    // into its own place.
    v("Food_Types", r.Food_Types);
    v("Food_Had_time", r.Food_Had_time);
    // A place in All_Cat_Data, counted from 0: 2 means the third cat. The roster has to be written
    // in the order these numbers were taken from.
    v("Teacher_Cat", r.Teacher_Cat);
    v("Student_Cats", r.Student_Cats);
}

template <class V>
void describe(V& v, Incubate_Save_room& r) {
    describe(v, static_cast<Room_Save_Dat&>(r));
    v("Egg_list", r.Egg_list);
}

template <class V>
void describe(V& v, Creat_Save_Data& r) {
    describe(v, static_cast<Room_Save_Dat&>(r));
    v("verage_process", r.verage_process);
    v("battary_process", r.battary_process);
    v("oil_process", r.oil_process);
}

// The outermost record of the save. A key missing from the text leaves the member as the caller
// set it up, so a field added here needs a default that suits files without it; a field removed
// here leaves an unknown key behind, which reading ignores.
template <class V>
void describe(V& v, AchiveData& r) {
    v("Bgm_Volume", r.Bgm_Volume);
    v("Sxf_Volume", r.Sxf_Volume);
    v("is_dianzhang", r.is_dianzhang);
    v("Complite_teach", r.Complite_teach);
    v("event_save", r.event_save);
    v("Game_time", r.Game_time);
    v("last_time_clip", r.last_time_clip);
    v("Storage_stack", r.Storage_stack);
    v("All_Abanden_list", r.All_Abanden_list);
    v("gene_Data_Counts", r.gene_Data_Counts);
    v("Game_all_egg", r.Game_all_egg);
    v("Game_all_dead_body", r.Game_all_dead_body);
    v("Game_all_gene_egg", r.Game_all_gene_egg);
    v("All_Cat_Data", r.All_Cat_Data);
    v("incubate_room", r.incubate_room);
    v("Reserch_room", r.Reserch_room);
    v("creat_room", r.creat_room);
    v("function_room", r.function_room);
    v("teach_room", r.teach_room);
    v("sleep_room", r.sleep_room);
    v("Command_room", r.Command_room);
    v("Storage_level", r.Storage_level);
    v("Had_Shop_AchiData", r.Had_Shop_AchiData);
    v("All_Ship_Data", r.All_Ship_Data);
    v("Cur_Ship_point", r.Cur_Ship_point);
    v("Fly_order", r.Fly_order);
    v("sleep_room_eggs", r.sleep_room_eggs);
    v("Autosave_gap", r.Autosave_gap);
}
