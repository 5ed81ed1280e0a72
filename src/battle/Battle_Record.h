#pragma once
// What the run report tells of one battle, and where a battle stands.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/Battle_Types.h"
#include "core/Enemy_Type.h"
#include "core/Enum.h"
#include "core/Gene_Data.h"

// The things that fly on the field, as the report counts them.
#define STARCATS_PROJECTILE_KIND(X) X(Drop_Item, 0) X(Slow_Item, 1) X(Star_Item, 2) X(Lightning_Item, 3)
STARCATS_ENUM(Projectile_Kind, STARCATS_PROJECTILE_KIND)
inline constexpr int Projectile_Kind_count = 4;

// Each projectile ends once: landed when it hurt someone, expired when it did not.
struct Projectile_Count {
    int launched = 0;
    int landed = 0;
    int expired = 0;
};

// Fighting lasts through the second between the last death and its panel.
enum class Battle_Phase { colony, spawning, fighting, defeat_panel, victory_panel };
const char* Battle_Phase_Name(Battle_Phase phase);

struct Battle_Record {
    int ship_id = -1;
    std::vector<std::string> troop;
    std::vector<Enemy_Type> enemies;
    double entered_at = 0;  // the colony clock
    float seconds = 0;      // fought before the outcome
    std::string outcome = "left";  // victory, defeat, or left before either
    std::string reason;
    int cats_lost = 0;
    int enemies_killed = 0;
    // What a victory brought: experience per troop cat, the field's bodies and gene
    // eggs, precious matter and the drops by kind.
    std::vector<std::pair<std::string, int>> experience;
    int bodies = 0;
    int gene_eggs = 0;
    int precious_matter = 0;
    std::map<std::string, int> items;
    int bodies_stored = 0;               // of `bodies`, those that reached storage
    std::vector<int64_t> bodies_waiting;  // codes of the bodies not stored yet
    std::map<std::string, int> skills;    // gene name: the times it acted
    std::map<std::string, float> damage;  // Damage_Type name: health taken
    std::map<std::string, int> buffs_applied;  // buff class
    std::map<std::string, int> buffs_refused;
    std::array<Projectile_Count, Projectile_Kind_count> projectiles{};  // by Projectile_Kind
};

// One combatant that died, kept by value: its object may be gone long before the
// record is read.
struct Dead_Record {
    Battle_Side side = Battle_Side::cat;
    Enemy_Type enemy_kind = Enemy_Type::人形;
    std::vector<Gene_Data> genes;
    int64_t Cat_code = 0;
    std::string name;
};
