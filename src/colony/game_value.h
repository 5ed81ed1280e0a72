#pragma once
// One stat of a cat. Genes, events, buffs and skills each change a stat in their
// own way (scale the base, add to the base, add flatly at the end), so a stat
// keeps the four numbers apart and every reader combines them on demand.
// All arithmetic is single precision: the level and lifespan thresholds depend on it.

struct game_value {
    float Base_value = 0;
    float Base_mult = 1;
    float Base_add = 0;
    float Value_add = 0;

    static constexpr float min_mult = 0.1f;
    static constexpr float max_mult = 999.0f;

    void inite_value(float b) {
        Base_value = b;
        Value_add = 0;
        Base_mult = 1;
        Base_add = 0;
    }

    float base() const { return Base_add + Base_mult * Base_value; }
    float Get_base_value(float p) const { return base() * p; }
    float Get_Add_value(float p) const { return Value_add + base() * p; }
    float Get_Add_Value_2(float v, float q) const { return Value_add + (Base_add + Base_mult * (v * q + Base_value)); }

    void Change_mult(float m) {
        Base_mult += m;
        if (Base_mult < min_mult) Base_mult = min_mult;
        if (Base_mult > max_mult) Base_mult = max_mult;
    }
    void Set_Mult(float m) { Base_mult *= m; }
    void Set_base_add(float a) { Base_add += a; }
    void Set_add_value(float a) { Value_add += a; }
    void Change_add_value(float a) { Value_add = a; }

    friend bool operator==(const game_value&, const game_value&) = default;
};
