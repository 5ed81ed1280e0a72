#pragma once
// The bridge: it holds the fuel tank that flying burns, and while a flight runs it
// asks storage for fuel when the tank runs low, crude fuel first, refined fuel when
// there is no crude and the tank is half empty. The tank lasts 100 s at 1 %/s, so
// a flight's deliveries go ahead of the colony's other hauling, and a further one is
// asked for as soon as it fits beside those on their way: the ship never runs dry
// while storage holds fuel, and no delivery spills over a full tank. Its panel flies the ship.
#include "rooms/Room_Base.h"
#include "starmap/Fly_Order.h"

struct AchiveData;
struct Fly_Order_Save_Data;
class Command_Panel;

class Command_Room : public Room_Base {
public:
    Command_Panel* panel = nullptr;
    Fly_Order flight;  // the order the command window gave
    float Max_Oil_Value = 100;
    float Cur_Oil_Value = 100;
    float Oil_Consumer = 0;
    bool need_load_task = false;  // some fuel is on its way
    float Oil_On_Way = 0;         // what the deliveries on their way will add
    bool Check_Load_best = false;
    Material_Data Oil_Data;
    Material_Data best_Oil_Data;
    float gap = 0;
    bool is_text_1 = true;

    static constexpr float tank_size = 100;
    static constexpr float crude_fill = 30;
    static constexpr float refined_fill = 60;
    // A request waits until this much is gone beyond what is on its way.
    static constexpr float crude_missing = 20;
    static constexpr float refined_missing = 50;  // refined fuel only when this much is gone
    static constexpr float screen_gap = 1;

    Command_Room() { rom_name = Room_name::指挥室; }
    void update() override;
    // The bridge has no work cycle: it works while the ship flies or fuel is on its way.
    void State_Logic() override;

    using Room_Base::Inite_Room_Data;
    using Room_Base::Inter_Action;
    void Inite_Room_Data(const AchiveData& archive) override;
    void Set_AciData(const AchiveData& archive) override;
    void Up_Room_Level(const Room_Data& record) override;
    void Check_Storage_Size(Material_type kind) override;
    bool Inter_Action(const Material_Data& item) override;
    // Fuel goes into the tank as it arrives: nothing waits inside.
    int64_t Units_Inside() const override { return 0; }
    void Cancel_Number_Count(const Material_Data& item) override;
    void Save_Room(AchiveData& archive) const override;

    // The flight under way, for the save, and back from it: a flight needs fuel in
    // the tank, and a chase a ship still flying within the radar's reach.
    using Room_Base::Write_Save;
    void Write_Save(Fly_Order_Save_Data& order) const;
    void Read_Save(const Fly_Order_Save_Data& order);

    // One frame of a flight: false with an empty tank, else burns the frame's fuel.
    bool Update_Oil();
    void Load_Oil();
    float Oil_Fraction() const { return Max_Oil_Value > 0 ? Cur_Oil_Value / Max_Oil_Value : 0; }

private:
    void Add_Oil_Value(float amount);
    void Delivery_Ended(const Material_Data& item);
    void Refresh_Panel() const;
};
