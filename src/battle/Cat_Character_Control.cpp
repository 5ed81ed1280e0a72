/*
 * Builds a battle cat from colony data and handles its death. The base class does the shared
 * fighter work; this layer adds the look, the attack clip and what a death leaves behind.
 */
#include "battle/Cat_Character_Control.h"

#include <string>

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Sounds.h"
#include "battle/Cat_Figure.h"
#include "battle/Spawn_Manager.h"
#include "genetics/Cat_Modle.h"
#include "platform/log.h"
#include "platform/physics_collider.h"
#include "platform/random.h"

void Cat_Character_Control::Inite_Cat_Character(const std::vector<Gene_Data>* genes, const Cat_Darw_Package& package,
                                                const Cat_Data& data) {
    Cat_code = data.Cat_code;
    // A copy: buffs and slows in battle never reach the colony cat.
    Data = data;
    // The copy must not carry the colony cat's level-up callback into battle.
    Data.up_level_action = nullptr;
    if (genes) Had_gene_list.insert(Had_gene_list.end(), genes->begin(), genes->end());
    if (modle) {
        modle->Change_Color(&package);
        // Show reads the parts' colours and sprites, so the model has to be coloured first.
        if (figure) figure->Show(*modle);
    }
    walk_anim = "walk";
    // Comes after Data is filled, because maximum health is worked out from it.
    Inite_Character(genes);
}

void Cat_Character_Control::Change_attack_anim() {
    // The upper bound is left out, so the clip is Attack_1, Attack_2 or Attack_3.
    attack_anim = "Attack_" + std::to_string(platform::random().range(1, 4));
}

void Cat_Character_Control::Flash_Color(platform::Color color) {
    if (figure) figure->Flash_Color(color);
}

void Cat_Character_Control::Dead_Trigger() {
    // Read before the base call, which changes the state to Dead and so loses the answer.
    const bool dragged = Cur_State == Character_State::Drag;
    Character_Control::Dead_Trigger();
    // Dying in the player's hand ends the drag where it is.
    if (dragged) {
        if (auto* input = Input_Manager::Instance()) input->Pull_Trigger();
        if (colde) colde->enabled = true;
        if (Modle) Modle->local_position = {};
    }
    if (figure) figure->Show_Dead();
    platform::log_info("drag");
    Audio_Manager::Play(Audio_Type::角色, Cat_Death_Sound());
    // The egg takes this cat's genes, position and name, so it is spawned before the cat is handed
    // to Remove_Cat.
    if (auto* spawner = Spawn_Manager::Instance())
        spawner->Spawn_Gene_Egg(had_gene, object().position(), Data.Get_Cat_Name());
    if (auto* director = Battale_Manager::Instance()) director->Remove_Cat(*this);
}
