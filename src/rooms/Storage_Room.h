#pragma once
// The room where the colony's stock lives: the gate through which units enter and
// leave the stock, the keeper of the egg capacity, and the owner of the display.
// It runs no state machine and has no shelf of its own. For a colony that was
// never saved it puts the starting stock in.
#include <memory>

#include "rooms/Room_Base.h"
#include "rooms/Storage_Point.h"

class Egg_Base;
struct Material_Data_Table;

class Storage_Room : public Room_Base {
public:
    Storage_Point storage_Point;
    bool All_Max = false;  // nothing sets it: ordinary items have no upper limit
    int Max_Egg_Count = 0;  // change it through Set_Max_Egg_Count, which tells the stock
    // The item table the starting stock comes from; the game's when unset.
    const Material_Data_Table* material_Data_Table = nullptr;

    // Every kind that the display can show has a place.
    static constexpr int display_places = 13;

    Storage_Room() { rom_name = Room_name::仓库; }
    void awake() override;
    // The other overloads keep the base's behaviour.
    using Room_Base::Exter_Action;
    using Room_Base::Inite_Room_Data;
    void Inite_Room_Data(const AchiveData& archive) override;
    void Up_Room_Level(const Room_Data& record) override;
    bool Inter_Action(const std::vector<Material_Data>& items) override;
    bool Inter_Action(const Material_Data& item) override;
    bool Exter_Action(const Material_Data& item) override;
    // Its units are the stock's, counted there.
    int64_t Units_Inside() const override { return 0; }
    void Set_Material_count(const Material_Data& item, int Count);
    // One unit leaves storage at once, for a room that takes it without a hauler:
    // it is promised, then taken from the stock and the display. False when the
    // display had none.
    bool Take_Out(const Material_Data& item);
    // An egg and its unit arrive together: the egg is listed, its unit stored.
    void Store_Egg(std::shared_ptr<Egg_Base> egg, const Material_Data& item);
    void Set_Max_Egg_Count(int count);
    void Save_Room(AchiveData& archive) const override;
};
