#pragma once
// The auto-production room: vegetables, batteries and crude fuel grow side by side
// while workers tend it, each unit going onto the shelf with a task to haul it to
// storage. A full shelf stops the work until haulers have made room for a whole
// cycle of the three goods.
#include <array>
#include <functional>

#include "rooms/Room_Base.h"

struct AchiveData;
struct Creat_Save_Data;

class Creat_Room : public Room_Base {
public:
    float verage_Porcess = 0;
    float battary_Porcess = 0;
    float Oil_Porcess = 0;
    float verage_creat_effecty = 0;
    float battary_creat_effecty = 0;
    float Oil_creat_effecty = 0;
    Material_Data verager_data;
    Material_Data battary_data;
    Material_Data oil_data;
    // Units made since the room came up: vegetables, batteries, fuel. The run report reads them.
    std::array<int, 3> made_count{};

    // What its panel shows; the panel fills these in.
    struct Panel_Hooks {
        std::function<void(float, float, float)> Update_Creat_Slider;
        std::function<void(const std::vector<Material_Data>&)> update_creat_count;
        std::function<void(Cat_Control*)> Enter_new_Cat;
        std::function<void(Cat_Control*)> Exit_new_Cat;
    } panel;

    static constexpr float full_progress = 100;
    static constexpr int goods_per_cycle = 3;

    Creat_Room() { rom_name = Room_name::自动生产; }
    void update() override { State_Logic(); }

    // The other overloads keep the base's behaviour.
    using Room_Base::Exter_Action;
    using Room_Base::Inite_Room_Data;
    void Inite_Room_Data(const AchiveData& archive) override;
    void Set_AciData(const AchiveData& archive) override;
    void Work_State() override;
    bool Exter_Action(std::vector<Material_Data>& taken, float Weight) override;
    void Join_Action(Cat_Control* cat) override;
    void Level_Work_Cat(Cat_Control* cat) override;
    bool Complite_Work() override;
    void Write_Save(Creat_Save_Data& record) const;
    void Read_Save(const Creat_Save_Data& record);
    void Save_Room(AchiveData& archive) const override;

private:
    void Show_Progress();
    void Show_Shelf();
    // Adds progress; true when the good was made this frame.
    bool Grow(float& progress, float rate, float dt, const Material_Data& good, int& made);
};
