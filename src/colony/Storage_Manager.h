#pragma once
// The colony's stock: units per item record, split into available and promised
// (locked to a hauling task), and the unique objects behind some records (eggs,
// enemy bodies, gene eggs). Every change of the stock is announced on the bus as
// "Check_Storage_Size" so that rooms waiting for input and the top bar react.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/Material_Data.h"
#include "core/SigleManger.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Egg_Base.h"
#include "platform/sprite.h"
#include "core/Egg_Base.h"

class Storage_Room;
struct AchiveData;

// Records compare field by field; the map needs an order over the same fields.
struct Material_Data_Less {
    bool operator()(const Material_Data& a, const Material_Data& b) const {
        return std::tie(a.material_Type, a.Weight, a.Item_Code, a.enemy_type) <
               std::tie(b.material_Type, b.Weight, b.Item_Code, b.enemy_type);
    }
};

// What one storage room allows. The room pushes its limits down whenever they
// change, so the stock answers its capacity questions without reading a room.
struct Storage_Limits {
    bool All_Max = false;
    int Max_Egg_Count = 0;
};

// What the storage window needs to hear; the window registers itself.
struct Storage_Panel_Hooks {
    std::function<void(const Material_Data&, int)> Update_Slot_Count;
    std::function<void(const Egg_Base&)> Add_New_Egg;
    std::function<void(const Material_Data&)> Remove_egg;
};

class Storage_Manager : public SigleManger_Mono<Storage_Manager> {
public:
    std::vector<Storage_Room*> all_storage;
    bool IS_Max = false;
    std::map<Material_Data, int, Material_Data_Less> Had_Material_Count;
    std::vector<Material_Data> Lock_Material;
    std::vector<platform::Sprite_Id> material_sprite;  // by Material_type value
    std::vector<Material_Data> Storage_Egg;
    std::vector<std::shared_ptr<Egg_Base>> Game_All_Egg;
    std::vector<Gene_Egg_Base> Game_All_Gene_Egg;
    std::vector<DeadBody_Base> Game_All_DeadBody;
    Storage_Panel_Hooks panel;
    // Told of every unit that enters storage (the battle counts its bodies brought home).
    std::function<void(const Material_Data&)> Stored_Hook;

    void Inite_Stroage() {}
    bool Check_Storage_Max();
    void Set_Storage_Limits(const Storage_Room* room, Storage_Limits limits) { storage_limits_[room] = limits; }
    Storage_Room* Get_storage_Room() const { return all_storage.empty() ? nullptr : all_storage.front(); }
    bool Check_Had_Material_type(const Material_Data& item) const;
    void Lock_Material_type(const Material_Data& item);
    void Unlock_Material_type(const Material_Data& item);
    void Set_New_Material(const Material_Data& item, int count);
    void Add_New_Material(const Material_Data& item);
    void Get_out_Material(const Material_Data& item);
    int Get_Material_Count(Material_type kind) const;
    // Available units of one record; 0 when absent.
    int Count_Of(const Material_Data& item) const;
    platform::Sprite_Id Get_Material_sprite(const Material_Data& item) const;
    void Get_New_Egg(std::shared_ptr<Egg_Base> egg, const Material_Data& item);
    // An egg read from the save, its look rebuilt from the look table.
    static std::shared_ptr<Egg_Base> Restored_Egg(const Egg_Base& saved);
    // Lists a saved egg again, as it was before the save.
    void Restore_Egg(const Egg_Base& saved);
    // The available unit of an egg in storage; none while it is promised, carried or elsewhere.
    const Material_Data* Stored_Egg_Unit(int64_t code) const;
    // The listed egg with this code, or none.
    std::shared_ptr<Egg_Base> Egg_Of(int64_t code) const;
    void Remove_Egg(const Egg_Base* egg);
    bool Get_Egg_IS_MAX() const;
    // The counts, promised units included, the eggs, bodies and gene eggs.
    void Write_Save(AchiveData& archive) const;

    // Units on the shelves, promised ones included.
    int64_t Units_Held() const;

private:
    void Announce(Material_type kind);
    Storage_Limits Limits_Of(const Storage_Room* room) const;

    void List_Egg(std::shared_ptr<Egg_Base> egg);

    std::unordered_map<const Storage_Room*, Storage_Limits> storage_limits_;  // looked up, never walked
    std::unordered_map<int64_t, std::shared_ptr<Egg_Base>> egg_by_code_;     // Game_All_Egg by code
};
