#pragma once
// Test battles of level-0 cats with chosen genes, each fighter placed and, where a
// test wants only the skill's numbers, kept from moving and striking.
#include <string>
#include <vector>

#include "battle/Skill_Base.h"
#include "scenarios/battle/Battle_Fixture.h"

class Skill_Fixture : public Battle_Fixture {
protected:
    static constexpr float sturdy = 10000;

    static cat_data_pacage Gene_Cat(const std::vector<Gene_Name>& genes) {
        cat_data_pacage cat = Test_Cat(0);
        for (Gene_Name g : genes) cat.genlist.push_back(*game_tables().genes.Find(g));
        return cat;
    }
    // Sets the battle up without starting it: the fighters can be placed first.
    void Set_Up(const std::vector<Enemy_Type>& enemies, const std::vector<std::vector<Gene_Name>>& cats) {
        std::vector<cat_data_pacage> packages;
        for (const auto& genes : cats) packages.push_back(Gene_Cat(genes));
        ASSERT_TRUE(game->Test_Enter_battle(enemies, packages));
        // Stops on the frame the field is set up, before any fighter has started.
        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::spawning; }, 60 * 4));
        ASSERT_EQ(director->Enem_list.size(), enemies.size());
    }
    void Begin() {
        run_game_seconds(Battale_Manager::spawn_delay + 0.02);
        ASSERT_TRUE(director->Battel_start);
    }
    // Stands still, never strikes, and outlasts the test.
    static void Hold(Character_Control& c) {
        c.speed_mult = 0;
        c.Attack_CD = 1e9f;
        c.Max_Health = c.Cur_Health = sturdy;
    }
    void Hold_All() {
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* c : *list) Hold(*c);
    }
    void Place(Character_Control& c, platform::Vec3 field_point) {
        c.object().set_position(director->Filed_root->local_to_world(field_point));
    }
    platform::Vec3 Field_Point(const Character_Control& c) const {
        return director->Filed_root->world_to_local(c.object().position());
    }
    int Acts(Gene_Name gene) const {
        const auto& skills = director->History.back().skills;
        const auto found = skills.find(enum_name(gene));
        return found == skills.end() ? 0 : found->second;
    }
    float Damage(Damage_Type type) const {
        const auto& damage = director->History.back().damage;
        const auto found = damage.find(enum_name(type));
        return found == damage.end() ? 0 : found->second;
    }
    template <class Skill>
    static Skill& Skill_Of(Character_Control& c) {
        return *c.object().get<Skill>();
    }
};
