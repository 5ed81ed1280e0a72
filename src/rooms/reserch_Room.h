#pragma once
// The research lab: haulers bring in one enemy body and one gene egg at a time,
// workers research them, and each finished specimen puts its genes into the
// colony's gene inventory and its by-products onto the shelf for storage. It also
// turns the eggs the player designs from those genes into real eggs, and carries
// out the two acts on living cats: sterilisation and dissolution into a gene egg.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Cat_Darw_Package.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Egg_Base.h"
#include "core/Egg_Base.h"
#include "rooms/Gene_Inventory.h"
#include "rooms/Room_Base.h"

struct AchiveData;

class reserch_Room : public Room_Base {
public:
    float Reserch_Body_Process = 0;
    float Reserch_Gene_Process = 0;
    std::shared_ptr<Egg_Base> Cur_Creat_Egg;
    std::optional<DeadBody_Base> Cur_deadBody;
    std::optional<Gene_Egg_Base> Cur_Gene_Egg;
    bool Had_Body = false;
    bool Had_gene = false;
    bool Need_Body_task = false;
    bool Need_gene_task = false;
    float gene_icon_offset = 0;  // the scrolling texture offset of the gene icon
    Gene_Inventory genes;
    // Specimens finished since the room came up: bodies, gene eggs.
    int researched_bodies = 0;
    int researched_gene_eggs = 0;

    static constexpr int max_colony_cats = 20;
    static constexpr float icon_scroll_speed = 0.2f;

    reserch_Room() { rom_name = Room_name::实验室; }
    void update() override;

    void Inite_Room_Data(const AchiveData& archive) override;
    using Room_Base::Inite_Room_Data;
    void Set_AciData(const AchiveData& archive) override;
    void Check_Room_Construction() override;
    void Work_State() override;
    void Error_State() override;
    bool Inter_Action(const Material_Data& item) override;
    using Room_Base::Inter_Action;
    bool Exter_Action(std::vector<Material_Data>& taken, float Weight) override;
    // The specimens on the benches count with the shelf and the input.
    int64_t Units_Inside() const override { return Room_Base::Units_Inside() + Had_Body + Had_gene; }
    using Room_Base::Exter_Action;
    bool Complite_Work() override;
    void Cancel_Number_Count(const Material_Data& need_material) override;
    void Save_Room(AchiveData& archive) const override;
    // A new level brings its own research bar, so higher levels finish sooner.
    void Up_Room_Level(const Room_Data& record) override;

    // Progress of each specimen as a share of a full bar.
    float Body_Fraction() const { return Fraction(Reserch_Body_Process); }
    float Gene_Fraction() const { return Fraction(Reserch_Gene_Process); }

    // Refused while the egg storage is full or the colony has 20 cats.
    bool Can_Creat_Egg() const;
    // Makes the designed egg and puts it on the shelf for storage; none when refused.
    std::shared_ptr<Egg_Base> Set_New_Egg(const std::vector<Gene_Data>& egg_gene, const Cat_Darw_Package& pacage,
                                          const std::string& cat_name);
    // The waiting designed egg may be taken back only while it lies in storage,
    // unassigned; its genes then return to the inventory.
    bool Can_Cancel_Egg() const;
    bool Cancel_Egg();
    // False for a cat that is already sterile.
    bool Sterilise(Cat_Control& cat);
    // False for the colony's last cat.
    bool Dissolve(Cat_Control& cat);

    const Gene_Egg_Base* Get_gene_egg() const { return Cur_Gene_Egg ? &*Cur_Gene_Egg : nullptr; }
    const DeadBody_Base* Get_deadbody() const { return Cur_deadBody ? &*Cur_deadBody : nullptr; }
    const Egg_Base* Get_Cur_Egg() const { return Cur_Creat_Egg.get(); }

private:
    float Fraction(float process) const { return Max_Work_slider > 0 ? process / Max_Work_slider : 0; }
    void Check_Load_Materail();
    void Fetch_Body();
    void Fetch_Gene_Egg();
    bool Advance(bool inside, float& process, float step);
    void Get_Reserch_ward();
    void Put_On_Shelf(const Material_Data& item);
    void Ask_Unload();
    void Restore_Lost_Units(const AchiveData& archive);
    Material_Data Body_Item(const DeadBody_Base& body) const;
    Material_Data Gene_Egg_Item(const Gene_Egg_Base& egg) const;
};
