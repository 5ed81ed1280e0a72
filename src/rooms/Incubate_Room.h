#pragma once
// The hatchery: up to three incubators. The player picks a stored egg for a free
// slot, a hauler brings it, and while the room has battery time the eggs lying in
// their slots incubate; a finished egg walks out as a new cat and frees its slot.
// The room keeps every slot's choice itself, so it works the same with or without
// its panel; the panel only shows the slots and passes the player's choices in.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Egg_Base.h"
#include "rooms/Room_Base.h"

struct AchiveData;

// One incubator as the room drives it; the view draws it from these fields.
struct Incubate_Modle {
    bool had_egg = false;      // an egg lies in it
    bool Egg_modle = false;    // the egg picture is shown
    std::string an;            // the clip playing, "" when stopped
    int clip_serial = 0;       // counts clip starts, so a replayed clip is seen as new
    void Start_Incubate();
    // Stops the incubating clip; the closing clip plays to its end.
    void Stop_Anim();
    // The egg has hatched: no egg, picture hidden, then the closing clip.
    void End_Incubate();
};

class Incubate_Room : public Room_Base {
public:
    static constexpr int slot_count = 3;

    std::array<std::shared_ptr<Egg_Base>, slot_count> Contain_Egg{};
    // The egg code each slot was given and still waits for (0 when none); a slot
    // whose fetch was given up keeps its code here until the egg is in stock again.
    std::array<int64_t, slot_count> chosen_code{};
    int Max_Incubate_Count = 0;
    std::vector<int> Proter_Egg_index;
    std::array<Incubate_Modle, slot_count> egg_modle{};
    Material_Data Incubate_need_material;
    int egg_count = 0;
    std::vector<std::string> egg_name;
    std::vector<int64_t> listed_codes;  // the egg behind each text of egg_name

    // What its panel shows; the panel fills these in.
    struct Panel_Hooks {
        std::function<void()> Update_Egg_State;
        std::function<void(float)> Update_Battery;
    } panel;

    Incubate_Room() { rom_name = Room_name::孵化室; }
    void update() override;

    void Inite_Room_Data(const AchiveData& archive) override;
    using Room_Base::Inite_Room_Data;
    void Set_AciData(const AchiveData& archive) override;
    void Enter_Work_State() override;
    void Work_State() override;
    bool Inter_Action(const Material_Data& item) override;
    // The eggs in the slots count with the input.
    int64_t Units_Inside() const override;
    using Room_Base::Inter_Action;
    bool Complite_Work() override;
    void Set_Number_Value(long long Code, int Slot_number) override;
    void Cancle_Action() override { Remove_All_Work(); }
    void Cancel_Number_Count(const Material_Data& item) override;
    void Check_Storage_Size(Material_type kind) override;
    void Up_Room_Level(const Room_Data& record) override;
    void Save_Room(AchiveData& archive) const override;

    // The egg records of the slots that have an egg assigned, in slot order.
    std::vector<Material_Data> Get_Contain_Egg() const;
    bool Set_Egg(const Material_Data& egg_item, int Slot_number);
    // The texts of the room's choice list: one per stored egg; false when there is
    // nothing to choose (every slot taken, or no egg in storage).
    bool Show_All_Egg();
    // The stored egg listed at `index` of the choice list, handed to the first free slot.
    void Choose_Option(int index) override;

    // A slot chosen and still waiting gives its choice up: its fetch is called off
    // and it is free to choose again.
    void Cancel_Choice(int slot);

    bool Slot_Free(int slot) const;
    bool Slot_Waiting(int slot) const { return Slot_Valid(slot) && chosen_code[static_cast<size_t>(slot)] != 0; }
    // The slot an egg code is assigned to or waited for, -1 when none.
    int Slot_Of(int64_t code) const;
    // The egg is some slot's choice or lies in one.
    bool Holds_Egg(int64_t code) const;
    int First_Free_Slot() const;
    float Battery_Fraction() const { return Max_Function_Time > 0 ? Function_Time / Max_Function_Time : 0; }

private:
    bool Slot_Valid(int slot) const { return slot >= 0 && slot < Max_Incubate_Count; }
    void Ask_For_Egg(int slot);
    // Every slot waiting without its egg asks for it again if it lies in storage.
    void Ask_Again();
    void Hatch(int slot);
    void Free_Slot(int slot);
    void Show_Battery();
    void Refresh_Panel();
    // A saved slot's egg unit must not also come back in storage or on the floor.
    void Take_Duplicate_Back(const Material_Data& item);
    bool ask_again_ = false;
};
