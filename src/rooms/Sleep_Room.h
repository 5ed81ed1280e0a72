#pragma once
// The rest room: exhausted cats lie here and regain power, faster while a boost
// runs on one input unit per work cycle. Each time a cat lies down during a boost,
// two of the cats present may conceive an egg, which waits on the shelf until a
// hauler takes it to storage. There is no bed limit.
#include <functional>
#include <memory>

#include "core/Egg_Base.h"
#include "rooms/Room_Base.h"

struct AchiveData;

class Sleep_Room : public Room_Base {
public:
    bool had_egg = false;
    float work_process = 0;
    float Recover_Percenter = 1;
    float Cur_Recover_Percenter = 1;
    bool Promote_Recover = false;
    std::vector<platform::Handle<Cat_Control>> Contain_Cats;
    float base_spawn_egg_percent = 0;
    // Raised by the season of revival; the chance above is recomputed before each try.
    float spawn_egg_mult = 1;
    std::shared_ptr<Egg_Base> Cur_Creat_Egg;
    bool proter_egg = false;

    // What its panel shows; the panel fills these in.
    struct Panel_Hooks {
        std::function<void(Cat_Control*)> Add_new_Cat;
        std::function<void(Cat_Control*)> Remove_Cat;
        std::function<void(bool)> Set_Egg;
        std::function<void()> UPdate_Selecton_state;
    } panel;

    static constexpr float pair_chance = 50;

    Sleep_Room() { rom_name = Room_name::休息室; }
    void update() override;

    // The other overloads keep the base's behaviour.
    using Room_Base::Exter_Action;
    using Room_Base::Inite_Room_Data;
    using Room_Base::Inter_Action;
    void Inite_Room_Data(const AchiveData& archive) override;
    void Set_AciData(const AchiveData& archive) override;
    void Up_Room_Level(const Room_Data& record) override;
    void Join_Action(Cat_Control* cat) override;
    void Check_Room_Construction() override;
    void Work_State() override;
    bool Inter_Action(const Material_Data& item) override;
    bool Complite_Work() override;
    void Cancel_Number_Count(const Material_Data& item) override;
    bool Exter_Action(std::vector<Material_Data>& taken, float Weight) override;
    void Check_Storage_Size(Material_type kind) override;
    void Dead_Cat_Action(Cat_Control* cat) override;
    void Save_Room(AchiveData& archive) const override;

    void Check_Spawn_Egg();
    virtual void Remove_Cat_on_Room(Cat_Control* cat);
    bool Has_Cat(const Cat_Control* cat) const;
    // The shelf item standing for an egg.
    Material_Data Egg_Item(const Egg_Base& egg) const;
    // The child of two cats: genes by the inheritance rules, look by the look
    // table, a name from the name table.
    static std::shared_ptr<Egg_Base> Make_Child(Cat_Control& father, Cat_Control& mother);

private:
    void Start_Boost();
    void Ask_Egg_Haul();
    void Hand_Egg_To_Stock();
    // Index into the cats by breed weight, skipping `skip`; -1 when none.
    int Draw_Parent(int skip) const;
};
