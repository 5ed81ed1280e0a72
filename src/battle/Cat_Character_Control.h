#pragma once
// A cat on the battle field, built from a colony cat's genes, look and a copy of
// its stats record. The player may pick it up and drop it elsewhere on the field.
#include <cstdint>

#include "battle/Character_Control.h"
#include "core/Input_Manager.h"

class Cat_Figure;
class Cat_Modle;

class Cat_Character_Control : public Character_Control, public Drag_Target {
public:
    Cat_Modle* modle = nullptr;
    // What the field shows of the model: its look as one picture.
    Cat_Figure* figure = nullptr;
    std::vector<Gene_Data> Had_gene_list;
    int64_t Cat_code = 0;

    void Inite_Cat_Character(const std::vector<Gene_Data>* genes, const Cat_Darw_Package& package,
                             const Cat_Data& data) override;
    void Change_attack_anim() override;
    void Flash_Color(platform::Color color) override;
    void Dead_Trigger() override;
    void Drag_Trigger() override { Drag_Begin(); }
};

// The pick shape under the pointer lives on its own layer; it hands the press to its cat.
class Cat_Drag_Pick : public platform::Behaviour, public Drag_Target {
public:
    Cat_Character_Control* cat = nullptr;
    void Drag_Trigger() override {
        if (cat) cat->Drag_Trigger();
    }
};
