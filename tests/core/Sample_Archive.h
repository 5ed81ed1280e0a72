/*
 * Builds the archive that the JSON tests encode, decode and compare. The small helpers make genes,
 * items and the fields common to the rooms, and sample_archive puts them together with values that
 * differ from neighbour to neighbour, so that swapped fields show up. The values must also lie
 * inside the ranges that decoding enforces, or the round trip would change them. The functions are
 * inline because they are defined in a header.
 */
#pragma once
// An archive in which every list is non-empty and every field differs from its
// default, with floats that only survive an exact round trip.
#include <cfloat>

#include "core/AchiveData.h"

// Only the id varies between calls, so lists of genes differ by id alone and a changed order is
// noticed. FLT_MIN is the smallest normal float and tests the low end of the exponent range.
inline Gene_Data sample_gene(int32_t id) {
    return {id, Gene_Rare::Uncommon, Gene_Type::Skill, Gene_Name::基因冲突_α, Gene_Name::喷火, 0.1f, true, 1e-7f, -2.5f,
            FLT_MIN};
}

inline Material_Data sample_item(Material_type kind, int64_t code) { return {kind, 0.1f, code, 12}; }

// Sets the fields that the rooms share through Room_Save_Dat and leaves a room's own fields to the
// caller. The material count is level + 1, so level 2 gives 3 and the two numbers cannot be
// confused.
inline void fill_room(Room_Save_Dat& room, int32_t level) {
    room.Cur_level = level;
    room.Fuction_Time = 0.1f;
    room.Creat_slider = 1e-7f;
    room.Cur_material_Count = level + 1;
    room.Storage_stacl = {sample_item(Material_type::素罐头, 0), sample_item(Material_type::电池, 0)};
}

inline AchiveData sample_archive() {
    AchiveData a;
    a.Bgm_Volume = 0.1f;
    a.Sxf_Volume = 1e-7f;
    a.is_dianzhang = true;
    a.Complite_teach = true;
    a.event_save = {Event_type::陨石穿洞, 12.5f, 0.3f, 4, true, 0.7f, 9};
    // Must not be less than last_time_clip on the next line, because decoding lowers a clip time
    // that lies beyond the game time.
    a.Game_time = 123456.79f;
    a.last_time_clip = 123440.5f;
    a.Storage_stack = {{3, sample_item(Material_type::素罐头, 0)}, {1, sample_item(Material_type::卵, INT64_MAX)}};
    a.All_Abanden_list = {{{1.5f, -2.25f, 0.1f}, 2, sample_item(Material_type::电池, INT64_MIN)}};
    a.gene_Data_Counts = {{sample_gene(1), 999}};

    Egg_Base egg;
    egg.Max_Incubate_Value = 25.5f;
    egg.Cur_Incubate_Value = 1e-7f;
    egg.Complite_Incubate = true;
    egg.HashCode = 1234567890123;
    egg.Creat_Complite = true;
    egg.Front_name = "小";
    egg.Cat_name = "花花";
    egg.Gene_List = {sample_gene(2), sample_gene(3)};
    // A reference into egg, so the assignments below fill the egg itself. They must come before
    // egg is copied into Game_all_egg.
    Cat_Darw_Package& look = egg.cat_pacage;
    // Picture ids run from 7 to 18 over the six parts and Mode_Id from 3 to 8, so two swapped
    // parts, or two swapped pictures of one part, give a different text.
    look.head_modle = {7, 8, 3};
    look.bear_modle = {9, 10, 4};
    look.body_modle = {11, 12, 5};
    look.tail_modle = {13, 14, 6};
    look.eye_modle = {15, 16, 7};
    look.hand_modle = {17, 18, 8};
    look.Cat_draw = {Cat_name::裤衩猫,
                     {0.1f, 0.2f, 0.3f, 0.4f},
                     {0.5f, 0.6f, 0.7f, 0.8f},
                     {0.9f, 1, 0.15f, 0.25f},
                     {0.35f, 0.45f, 0.55f, 0.65f},
                     {0.75f, 0.85f, 0.95f, 1e-7f},
                     21,
                     22,
                     23,
                     24,
                     25};
    look.Cat_color = {0.1f, 0.2f, 0.3f, 1};
    look.acc_name = ACC_Name::翅膀;
    look.Skin_name = other_Cat::艾露猫;
    a.Game_all_egg = {egg};

    DeadBody_Base body;
    body.enemy_name = 12;
    body.material = sample_item(Material_type::尸体, 77);
    body.mater_Count = 3;
    body.gene_Datas = {sample_gene(4)};
    body.hasCode = 77;
    a.Game_all_dead_body = {body};

    Gene_Egg_Base gene_egg;
    gene_egg.HashCode = 88;
    gene_egg.Cat_name = "咪咪";
    gene_egg.Gene_List = {sample_gene(5)};
    a.Game_all_gene_egg = {gene_egg};

    Cat_Save_Data cat;
    cat.Cat_Darw = {1, 2, 3, 4, 5, Cat_name::三花猫, {0.5f, 0.25f, 0.125f, 1}, ACC_Name::铃铛, other_Cat::huh猫};
    cat.gene_Datas = {sample_gene(6)};
    cat.Point = {1e-7f, 0.1f, -3};
    cat.Cur_level = 40;
    cat.Level = 2;
    cat.Cur_pwoer_value = 199.5f;
    cat.Cur_Exp_value = 0.1f;
    cat.Work_priority = {4, 3, 2, 1};
    cat.on_Battale = true;
    cat.Cur_life = 17;
    // Copied once cat is complete; only the genes and the priorities are then replaced. Two nearly
    // equal entries show that list elements do not mix up their nested lists.
    Cat_Save_Data twin = cat;
    twin.gene_Datas = {sample_gene(7), sample_gene(8)};
    // Repeated and zero priorities are valid here and must come back unchanged.
    twin.Work_priority = {1, 1, 4, 0};
    a.All_Cat_Data = {cat, twin};

    fill_room(a.incubate_room, 1);
    a.incubate_room.Egg_list = {sample_item(Material_type::卵, 1234567890123)};
    fill_room(a.Reserch_room, 2);
    // The room gets its own copy of the body also stored in Game_all_dead_body, so the same record
    // is written once inside a list and once as a plain field.
    a.Reserch_room.DeadBody = body;
    a.Reserch_room.deadbody_slider = 0.5f;
    a.Reserch_room.Gene_Egg = gene_egg;
    a.Reserch_room.Gene_Egg_slider = 0.75f;
    fill_room(a.creat_room, 1);
    a.creat_room.verage_process = 0.1f;
    a.creat_room.battary_process = 0.2f;
    a.creat_room.oil_process = 0.3f;
    fill_room(a.function_room, 2);
    a.function_room.formula_Datas = {
        {{{Material_type::电池, 2, 1}, {Material_type::类金属, 1, 3}}, Material_type::肉罐头, 1, 12.5f}};
    a.function_room.Creat_line_Data_s = {
        {0.5f, 100, {2, sample_item(Material_type::电池, 0)}, {1, sample_item(Material_type::类金属, 0)}, {}}};
    fill_room(a.teach_room, 1);
    a.teach_room.Food_Types = {Material_type::素罐头, Material_type::超级罐头};
    a.teach_room.Food_Had_time = {0.1f, 30};
    fill_room(a.sleep_room, 2);
    fill_room(a.Command_room, 1);
    // Has to follow fill_room, which sets this slider to 1e-7f and would overwrite the value.
    a.Command_room.Creat_slider = 55.5f;

    a.Storage_level = 2;
    a.Had_Shop_AchiData = true;
    a.All_Ship_Data = {{7, 100.5f, 0.1f, {0.6f, 0.8f, 0}, {10, 20}, {300, 400}, {5, 6}, Ship_State::rotate,
                        ship_Type::事件, 1e-7f, 2.5f, true, true}};
    a.Cur_Ship_point = {123.25f, 456.5f};
    // The heading has length 1, as 0.36 + 0.64 = 1, and its negative part checks that the sign is
    // kept.
    a.Fly_order = {Fly_Type::Trace, {0.6f, -0.8f}, {40, 50}, 12.5f, 3};
    return a;
}
