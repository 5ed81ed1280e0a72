#pragma once
// What the battle leaves on the field: dropped items, enemy bodies and the gene eggs
// of fallen cats, each a loose item the field owns, and the records of this
// battle's bodies, gene eggs and drops. Every list lives for one battle.
#include <map>
#include <string>
#include <vector>

#include "battle/Battle_Types.h"
#include "battle/Vxf_Templates.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Egg_Base.h"
#include "core/Material_Data.h"
#include "core/SigleManger.h"
#include "platform/handle.h"

class Abanden_Item;
class Character_Control;
class Drop_Item;
class Enemy_Character_Control;
class Slow_Item;
class Star_Item;
class Vxf_Item;

class Spawn_Manager : public SigleManger_Mono<Spawn_Manager> {
public:
    platform::Game_Object* Item_root = nullptr;
    std::vector<Gene_Egg_Base> Gene_Egg_temp;
    std::vector<DeadBody_Base> Dead_Body_temp;
    std::vector<Material_Data> material_datas;
    std::vector<platform::Handle<Abanden_Item>> abanden_item_list;
    std::vector<platform::Handle<Abanden_Item>> Lock_item_list;
    int Task_proter_count = 0;
    // The effects skills and hits spawn, one template per type.
    std::vector<Vxf_Template> effect_templates = Vxf_Template_List();
    std::map<VXF_Type, const Vxf_Template*> Vxf_Dict;

    static constexpr int drop_above_roll = 50;  // a roll above this drops the kind's items
    static constexpr float drop_scatter = 0.3f;

    void Spawn_Material(const Material_Data& item, platform::Vec3 point);
    void Spawn_Dead_Body(const Enemy_Character_Control& enemy);
    // Nothing when the type has no template; the direction is not used.
    Vxf_Item* spawn_Skill_Vxf(VXF_Type type, platform::Vec3 position, platform::Vec3 direction,
                              platform::Game_Object* parent, float attack, Character_Control* target);
    // The projectile templates, built under the parent at the point (a star places itself).
    Drop_Item& Spawn_Drop_Item(platform::Game_Object* parent, platform::Vec3 at, bool magic);
    Slow_Item& Spawn_Slow_Item(platform::Game_Object* parent, platform::Vec3 at);
    Star_Item& Spawn_Star_Item(platform::Game_Object* parent);
    void Spawn_Gene_Egg(const std::vector<Gene_Data>& genes, platform::Vec3 point, const std::string& cat_name);
    // Destroys what lies on the field and empties the queue of items waiting for a porter.
    void Clear_Abanden_mater();
    // Empties every list of the battle, and destroys the effects and projectiles still
    // about: at set-up and when the field is cleared.
    void Reset_Battle_Lists();

protected:
    void Init_Instance() override;

private:
    Abanden_Item& Spawn_Loose(const Material_Data& item, platform::Vec3 point);
    // What the field owns besides its loose items: every effect and projectile spawned.
    void Own(platform::Game_Object& object);
    void Clear_Field_Objects();

    std::vector<platform::Handle<platform::Game_Object>> field_objects_;
};
