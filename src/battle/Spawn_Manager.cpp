/*
 * Creates the things a battle puts on the field and keeps hold of them so that they can be cleared
 * together. Effects and projectiles are built from their templates and go through Own into one
 * list of handles; loose items go through Spawn_Loose into another. Bodies and gene eggs also
 * leave a full record in their own list, which the loose item refers to by code.
 * Reset_Battle_Lists destroys the objects of both kinds and empties the records.
 */
#include "battle/Spawn_Manager.h"

#include <string>

#include <algorithm>

#include "battle/Drop_Item.h"
#include "battle/Enemy_Character_Control.h"
#include "battle/Shoot_Templates.h"
#include "battle/Slow_Item.h"
#include "battle/Star_Item.h"
#include "battle/Vxf_Item.h"
#include "colony/Abanden_Item.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Returns a copy, so callers can fill in a code or an enemy kind without touching the table's
// entry.
Material_Data item_of(Material_type type) { return game_tables().material.Get_Material_data(type); }

}  // namespace

void Spawn_Manager::Init_Instance() {
    // The dictionary holds pointers into effect_templates, so that vector must not be resized or
    // reordered afterwards without filling the dictionary again.
    Vxf_Dict.clear();
    for (const Vxf_Template& t : effect_templates) {
        if (!Vxf_Dict.emplace(t.type, &t).second)
            platform::log_error(std::string("effect templates: VXF_Type ") + enum_name(t.type) +
                                " has a second template; the first is kept");
    }
}

Vxf_Item* Spawn_Manager::spawn_Skill_Vxf(VXF_Type type, platform::Vec3 position, platform::Vec3 direction,
                                         platform::Game_Object* parent, float attack, Character_Control* target) {
    (void)direction;
    const auto found = Vxf_Dict.find(type);
    if (found == Vxf_Dict.end()) return nullptr;
    Vxf_Item& item = Build_Vxf(*found->second, scene(), parent);
    Own(item.object());
    item.Inite_item(target, position, attack);
    // The plain effect's Inite_item ignores the position it is given, so the object is placed
    // here.
    item.object().set_position(position);
    return &item;
}

Drop_Item& Spawn_Manager::Spawn_Drop_Item(platform::Game_Object* parent, platform::Vec3 at, bool magic) {
    Drop_Item& lob = Build_Drop_Item(scene(), parent, magic);
    Own(lob.object());
    lob.object().set_position(at);
    lob.start = at;
    return lob;
}

Slow_Item& Spawn_Manager::Spawn_Slow_Item(platform::Game_Object* parent, platform::Vec3 at) {
    Slow_Item& wave = Build_Slow_Item(scene(), parent);
    Own(wave.object());
    wave.object().set_position(at);
    return wave;
}

// The star is not placed here: the caller must follow with Inite_item, which works out the
// position from the target.
Star_Item& Spawn_Manager::Spawn_Star_Item(platform::Game_Object* parent) {
    Star_Item& star = Build_Star_Item(scene(), parent);
    Own(star.object());
    return star;
}

// Pruning waits until the list is full. With capacity 8 and 5 handles dead, the 3 left make room
// for the new one without an allocation; if all are alive, the vector grows as usual.
void Spawn_Manager::Own(platform::Game_Object& object) {
    // Forget the ones already gone before the list would grow.
    if (field_objects_.size() == field_objects_.capacity())
        std::erase_if(field_objects_, [](const auto& owned) { return !owned; });
    field_objects_.push_back(object.handle());
}

void Spawn_Manager::Clear_Field_Objects() {
    for (auto& owned : field_objects_) {
        platform::Game_Object* object = owned.get();
        if (!object || object->is_destroyed()) continue;
        // A shot still flying hurt nobody.
        if (auto* life = object->get<Projectile_Life>()) life->Expire();
        // Expire may already have destroyed the object, so this is asked once more before
        // destroying it.
        if (!object->is_destroyed()) scene().destroy(*object);
    }
    field_objects_.clear();
}

Abanden_Item& Spawn_Manager::Spawn_Loose(const Material_Data& item, platform::Vec3 point) {
    auto& loose = scene().create("Abanden_Item", Item_root).add<Abanden_Item>();
    loose.inite_Item(item, 1);
    loose.object().set_position(point);
    abanden_item_list.push_back(loose.handle_as<Abanden_Item>());
    return loose;
}

// Only these drops enter material_datas; bodies and eggs call Spawn_Loose directly and are
// recorded in their own lists.
void Spawn_Manager::Spawn_Material(const Material_Data& item, platform::Vec3 point) {
    material_datas.push_back(item);
    Spawn_Loose(item, point);
}

// The roll decides only the material drops: the body is left whatever it gives. An enemy kind
// without a table row leaves neither.
void Spawn_Manager::Spawn_Dead_Body(const Enemy_Character_Control& enemy) {
    const Enemy_Data* row = game_tables().enemies.Find(enemy.Type);
    if (!row) {
        platform::log_error("Enemy_Data_Table: no row for the enemy kind " + std::string(enum_name(enemy.Type)));
        return;
    }
    const platform::Vec3 at = enemy.object().position();
    auto& random = platform::random();
    if (random.roll() > drop_above_roll) {
        const Material_Data drop = item_of(row->Dead_Material);
        for (int i = 0; i < row->Dead_Count; ++i) {
            const platform::Vec2 scatter = random.inside_unit_circle() * drop_scatter;
            Spawn_Material(drop, {at.x + scatter.x, at.y + scatter.y, 0});
        }
    }
    DeadBody_Base body = row->Make_Dead_Body(item_of(row->reserch_material), enemy.had_gene);
    Material_Data record = item_of(Material_type::尸体);
    // This code ties the loose item to its body record, and must be read before the body is moved
    // into the list below.
    record.Item_Code = body.hasCode;
    record.enemy_type = body.enemy_name;
    Dead_Body_temp.push_back(std::move(body));
    Spawn_Loose(record, at);
    platform::log_info("Spawn_Dead_Body");
}

void Spawn_Manager::Spawn_Gene_Egg(const std::vector<Gene_Data>& genes, platform::Vec3 point,
                                   const std::string& cat_name) {
    Gene_Egg_Base egg;
    egg.inite_Gene_Egg(genes, cat_name);
    Material_Data record = item_of(Material_type::基因卵);
    // Copied before the egg is moved away, as with a body's code.
    record.Item_Code = egg.HashCode;
    Gene_Egg_temp.push_back(std::move(egg));
    Spawn_Loose(record, point);
}

void Spawn_Manager::Clear_Abanden_mater() {
    platform::log_info("Clear_Abanden_mater");
    Lock_item_list.clear();
    for (auto& item : abanden_item_list)
        if (Abanden_Item* loose = item.get()) scene().destroy(loose->object());
    abanden_item_list.clear();
}

void Spawn_Manager::Reset_Battle_Lists() {
    Clear_Field_Objects();
    Clear_Abanden_mater();
    Gene_Egg_temp.clear();
    Dead_Body_temp.clear();
    material_datas.clear();
    Task_proter_count = 0;
}
