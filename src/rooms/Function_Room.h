#pragma once
// One production line of the conversion workshop: it fetches the inputs of one
// unit of its recipe from storage, calls one worker, makes the unit, puts it on
// its shelf for haulers and asks for the inputs of the next. The lines share the
// workshop's energy, which the first line's room keeps; a battery delivered to any
// line feeds it. The first line's room also opens the further lines as the workshop
// levels up, and saves and restores every line; the window's rows only show them.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "colony/Storage_Manager.h"
#include "core/Formula_Data.h"
#include "rooms/Room_Base.h"
#include "rooms/Workshop_Energy.h"

struct AchiveData;
struct Formula_Data_Table;
struct Function_Save_Dat;

// Level index 0 gives one line, 1 two, 2 three.
inline constexpr int workshop_line_count = 3;

class Function_Room : public Room_Base {
public:
    // The order's top and its endless value.
    static constexpr int max_count = 99;
    static constexpr int endless = 100;

    std::optional<Formula_Data> formula_data;
    std::map<Material_Data, int, Material_Data_Less> Need_material_dict;
    std::vector<Material_type> needloading_Material;  // the units the next product needs
    std::vector<Material_type> Unloading_Material;    // asked for, not yet delivered
    bool Not_Enegy = false;
    std::vector<Material_type> Had_Material_count;  // delivered for the next product
    int made_count = 0;                             // units made since the line came up
    int Cur_creat_Number = 0;                       // the order: units still to make, or endless
    bool Infinete = false;
    Workshop_Energy energy;                         // the workshop's, on the first line's room
    Function_Room* first_line = nullptr;            // the room that keeps the energy
    std::array<Function_Room*, workshop_line_count> workshop_lines{};  // every line's room, on the first
    // The recipes a saved line may have; the shipped table when none is set.
    const Formula_Data_Table* recipes = nullptr;

    Function_Room() { rom_name = Room_name::资源转换; }
    void update() override;
    // Tells each line's room of the others; the first one keeps the energy.
    static void Link_Lines(const std::array<Function_Room*, workshop_line_count>& rooms);

    void Inite_Room_Data(const AchiveData& archive) override;
    void Inite_Room_Data(int level) override;
    void Check_Room_Construction() override;
    void Stop_State() override { Check_Room_Construction(); }
    void Error_State() override;
    void Work_State() override;
    using Room_Base::Inter_Action;
    bool Inter_Action(const Material_Data& item) override;
    using Room_Base::Exter_Action;
    bool Exter_Action(std::vector<Material_Data>& taken, float Weight) override;
    int64_t Units_Inside() const override { return Room_Base::Units_Inside() + static_cast<int64_t>(Had_Material_count.size()); }
    bool Complite_Work() override;
    void Cancle_Action() override { Remove_All_Work(); }
    void Cancel_Number_Count(const Material_Data& item) override;
    void Save_Room(AchiveData& archive) const override;
    void Up_Room_Level(const Room_Data& record) override;

    // The player's pick for the line, or none: one unit ordered (none without a recipe),
    // the old recipe's fetches called off and its delivered inputs put down.
    void Change_Recipe(const std::optional<Formula_Data>& recipe);
    void Set_Creat_Formulat(const std::optional<Formula_Data>& recipe);
    void exit_ALL_Material();
    // Puts back delivered inputs from a save: they count against what the next unit still needs.
    void Restore_Delivered(Material_type kind, int count);
    // Takes a level's record without announcing a level-up (the workshop's further lines).
    void Take_Level(const Room_Data& record) {
        Data = record;
        Room_Level = record.Level;
        Copy_Level_Fields();
    }

    // The energy's rules, run on the first line's room: a frame of spending, a
    // battery arrived, a battery fetch given up.
    void Check_Work_state();
    void Battery_Arrived();
    void Battery_Given_Up();

    // The order, as the row's buttons change it: add (or make endless), set, and one
    // made. An endless order stays endless until it is set again.
    void Add_Order(int number);
    void Set_Order(int count);
    void Reduce_Order();
    int Order_Count() const { return Cur_creat_Number; }
    static int Count_Of(const std::vector<Material_type>& list, Material_type kind);
    // Made so far of the unit under way, 0 to 1.
    float Progress() const { return Max_Work_slider > 0 ? Work_Process / Max_Work_slider : 0; }
    bool Line_Open(size_t index) const;

    // Every line, on the first line's room: recipes, progress, delivered inputs,
    // orders and shelves, and the energy, for the save, and back from it.
    void Write_Save(Function_Save_Dat& record) const;
    void Read_Save(const Function_Save_Dat& record);

private:
    void Init_Line(const Room_Data& record, int level);
    // The lines the level gives, on the first line's room: a line coming up from the
    // save takes its record, one switched on by an upgrade starts at the level, and
    // one already running takes the level's shelf. From the save, the rest are off.
    void Open_Lines(int level, const AchiveData* archive);
    void Restore_Shelf(Function_Room* room, const std::vector<Material_Data>& items);
    void Ask_For_Inputs();
    void Ask_For_Unload();
    void Set_All_Not_Enegy(bool value);
};
