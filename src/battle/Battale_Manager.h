#pragma once
// The director of a battle: puts the troop and a ship's enemies on the field,
// runs the countdown, hears every death and decides the outcome once, the moment
// a side is emptied or the time runs out. The outcome panels' buttons leave it.
#include <string>
#include <vector>

#include "battle/Battle_Record.h"
#include "battle/Battle_Template.h"
#include "battle/Wine_Panel.h"
#include "battle/cat_data_pacage.h"
#include "core/Enemy_Type.h"
#include "core/Input_Manager.h"
#include "core/SigleManger.h"
#include "platform/sequence.h"

namespace platform {
class Animator;
class Button;
class Slider;
class Label;
}  // namespace platform

class Character_Control;
class Cat_Character_Control;
class Enemy_Character_Control;
class Cat_Control;
class Food_control;

class Battale_Manager : public SigleManger_Mono<Battale_Manager>, public Drag_Arena {
public:
    std::vector<Character_Control*> Enem_list;
    std::vector<Character_Control*> Cat_list;
    std::vector<Dead_Record> Dead_list;
    // The fallen cats' bodies, lying on the field until it is cleared.
    std::vector<Character_Control*> Fallen_list;
    platform::Vec3 Enemy_spawn_point = battle_template.Enemy_spawn_point;
    platform::Vec3 Cat_spawn_point = battle_template.Cat_spawn_point;
    platform::Slider* Battale_slider = nullptr;
    float Cur_battale_time = 0;
    float Max_battale_time = 0;
    platform::Game_Object* Defeat_panel = nullptr;
    platform::Label* Defeat_Text = nullptr;
    platform::Button* Defeat_btn = nullptr;
    Wine_Panel winer_panel;
    Food_control* food_control = nullptr;
    // Where thrown cans lie: a child of the field, so they go with it.
    platform::Game_Object* Food_root = nullptr;
    bool Battel_complite = false;
    bool Battel_start = false;
    int Cur_Battale_Ship = -1;
    int Battale_count = 0;
    int Work_count = 0;
    platform::Game_Object* skip_proter_btn = nullptr;

    // The field in the world and the battle's layer of the canvas.
    platform::Game_Object* Filed_root = nullptr;
    platform::Game_Object* Battale_Canvas = nullptr;
    platform::Animator* Battle_Filed_An = nullptr;
    Battle_Phase phase = Battle_Phase::colony;
    std::vector<Battle_Record> History;

    static constexpr float spawn_delay = 0.5f;
    static constexpr float outcome_delay = 1;
    static constexpr float test_battle_time = 300;
    // The field lies far below the ship, so the ship's walls never meet a fighter.
    static constexpr platform::Vec3 field_origin{0, -100, 0};

    void update() override;
    void on_destroy() override;
    bool Battle_Over() const override { return Battel_complite; }

    // The entry begins (the ship id, or -1 with the test battle's enemies). False
    // (with an error line) when the ship or an enemy kind has no row, or a battle is
    // on: the colony then goes on as if nothing was asked.
    bool Begin_Entry(int ship_id, const std::vector<Enemy_Type>* test_enemies = nullptr);
    // The field set-up at the end of the entry.
    bool Inite_Battale_Filed(int ship_id);
    bool Inite_Test_Battle(const std::vector<Enemy_Type>& enemlist, const std::vector<cat_data_pacage>& cat_list);
    Enemy_Character_Control* Spawn_Enemy_Character(Enemy_Type enemy);
    Cat_Character_Control& Spawn_Cat_Character(const std::vector<Gene_Data>* genes, const Cat_Darw_Package& look,
                                               const Cat_Data& data);
    void Start_battale();

    Character_Control* Get_Near_Target(const std::string& target_tag, platform::Vec3 pos) const;
    Character_Control* Get_Far_Target(const std::string& target_tag, platform::Vec3 pos) const;
    int Get_Target_Count(const std::string& target_tag) const;

    void Dead_character(Character_Control& character);
    void Remove_Cat(Character_Control& cat);
    void Remove_Enemy(Character_Control& enemy);
    // Leaves the battle: an undecided one counts as lost; a decided victory brings
    // its rewards (once) and returns as a victory whatever the caller asked.
    void Exit_Battale(bool iswine);
    void Clear_Battle_Filed();
    // After a victory: porters carry the field's loot to the troop's spot, battle
    // cats first for the excess, home cats coming out for the rest.
    void ReCollect_Action();
    // Every porter back: the rewards come and the victory panel opens.
    void Complite_proter();
    // The skip button: every porter stops and leaves, the loot still lying goes.
    void Skil_proter();
    // Where porters bring the loot, in the world.
    platform::Vec3 Porter_Home() const;
    // At the return: gene eggs of the fallen cats and, after a victory, fresh bodies
    // of the dead enemies, as loose items at the door on deck 1.
    void Spawn_Battel_reward(bool is_wine, platform::Vec3 door);
    // Experience of the dead enemies, each truncated before summing.
    int Battle_Experience() const;

    // Hides the ship behind the field (the camera moves to it) or brings it back.
    void Show_Field(bool shown);
    void Show_Interface(bool shown);
    // The last step of the return: the colony's phase again.
    void End_Return();
    // The entry of the battle being fought or last fought.
    Battle_Record* Current_Record();

private:
    void Begin_Field(float seconds, const std::vector<Enemy_Type>& enemies);
    platform::Sequence delay_spawn();
    platform::Sequence Battel_End(bool iswiner);
    // Enemies still in their death animation leave their bodies and drops now.
    void Finish_Dying_Enemies();
    // The beaten ship respawns, once.
    void Send_Ship_Away();
    // The victory's rewards: experience for the surviving troop, precious matter and
    // the drops into storage, and the victory panel. Once per battle.
    void Grant_Rewards();
    // A body brought home that enters storage counts for the battle it came from.
    void Note_Stored(const Material_Data& item);
    void Decide(bool iswiner, const char* reason);
    void Show_Defeat(const std::string& text);
    platform::Vec3 Spawn_Spot(platform::Vec3 point) const;
    const std::vector<Character_Control*>* List_Of(const std::string& tag) const;
    // The nearest (or farthest) member of that side that can be targeted.
    Character_Control* Pick_Target(const std::string& target_tag, platform::Vec3 pos, bool farthest) const;

    std::vector<Enemy_Type> pending_enemies_;
    bool exit_started_ = false;
    bool rewards_granted_ = false;
    bool ship_sent_ = false;
    bool won_ = false;
    platform::Vec3 ship_camera_;
};
