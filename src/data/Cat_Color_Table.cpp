/*
 * Draws random looks, mixes a child's look from two parents, and turns looks into their stored
 * form and back. A package holds copies of the table's entries, taken from its lists at random or
 * found by identifier. Storing keeps only shape identifiers and the pattern name, so rebuilding
 * searches the lists again and depends on those entries still being there. The table is not
 * changed here, but the draws advance the generator behind platform::random().
 */
#include "data/Cat_Color_Table.h"

#include <algorithm>

#include "platform/random.h"

namespace {

// Part numbers of the inheritance draw, in the order the rule lists them.
enum Part { head, ears, body, tail, eyes, paws, pattern, colour, part_count };

// Any entry of the list, the last one too: every shape and pattern of the table is meant to be seen.
template <class T>
const T& pick(const std::vector<T>& list) {
    // The result is a reference, so the fallback for an empty list must outlive the call.
    static const T none{};
    if (list.empty()) return none;
    return list[static_cast<size_t>(platform::random().index(static_cast<int>(list.size())))];
}

// The first entry with that identifier wins; the pointer leads into the list and holds only while
// the list is unchanged.
const Mode_sprte* find_shape(const std::vector<Mode_sprte>& list, int32_t id) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Mode_sprte& m) { return m.Mode_Id == id; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

Cat_Darw_Package Cat_Color_Table::Get_Random_Modle() const {
    Cat_Darw_Package p;
    p.head_modle = pick(Head_Modle_list);
    p.bear_modle = pick(Bear_modle_list);
    p.body_modle = pick(Body_modle_list);
    p.tail_modle = pick(Tail_modle_list);
    p.eye_modle = pick(Eye_modle_list);
    p.hand_modle = Normal_hand;
    // Pattern and colour are two separate draws, so the colour may come from another entry than
    // the pattern.
    p.Cat_draw = pick(cat_Color_Tables);
    p.Cat_color = pick(cat_Color_Tables).Hand_Color;
    p.acc_name = static_cast<ACC_Name>(platform::random().range(0, accessory_count + 1));
    p.Skin_name = other_Cat::Null;
    return p;
}

// Works through one list of undecided parts: the father's draws come first, the mother draws from
// what is left, and the table fills the rest. If the father passes 2 parts and the mother 1, the
// other 5 of the 8 are picked afresh. With two skinned parents all 8 come from the table.
Cat_Darw_Package Cat_Color_Table::Get_Random_Modle(const Cat_Darw_Package& father_package,
                                                   const Cat_Darw_Package& mather_package) const {
    Cat_Darw_Package child;
    child.hand_modle = Normal_hand;
    std::vector<int> parts{head, ears, body, tail, eyes, paws, pattern, colour};
    auto copy_part = [&](int part, const Cat_Darw_Package& from) {
        switch (part) {
            case head: child.head_modle = from.head_modle; break;
            case ears: child.bear_modle = from.bear_modle; break;
            case body: child.body_modle = from.body_modle; break;
            case tail: child.tail_modle = from.tail_modle; break;
            case eyes: child.eye_modle = from.eye_modle; break;
            case paws: child.hand_modle = from.hand_modle; break;
            case pattern: child.Cat_draw = from.Cat_draw; break;
            default: child.Cat_color = from.Cat_color; break;
        }
    };
    auto& random = platform::random();
    for (const Cat_Darw_Package* parent : {&father_package, &mather_package}) {
        const int k = random.range(1, 3);
        // A skinned parent passes nothing, though its count is drawn all the same.
        if (parent->Skin_name != other_Cat::Null) continue;
        for (int i = 0; i < k && !parts.empty(); ++i) {
            const auto at = parts.begin() + random.index_but_last(static_cast<int>(parts.size()));
            copy_part(*at, *parent);
            // Removing the part keeps a later draw from overwriting it. The erase invalidates the
            // iterator, so the copy has to come first.
            parts.erase(at);
        }
    }
    for (int part : parts) {
        switch (part) {
            case head: child.head_modle = pick(Head_Modle_list); break;
            case ears: child.bear_modle = pick(Bear_modle_list); break;
            case body: child.body_modle = pick(Body_modle_list); break;
            case tail: child.tail_modle = pick(Tail_modle_list); break;
            case eyes: child.eye_modle = pick(Eye_modle_list); break;
            case paws: child.hand_modle = Normal_hand; break;
            case pattern: child.Cat_draw = pick(cat_Color_Tables); break;
            default: child.Cat_color = pick(cat_Color_Tables).Hand_Color; break;
        }
    }
    // Accessory and skin are not among the eight parts: a child starts with neither, whatever its
    // parents wear.
    child.acc_name = ACC_Name::Null;
    child.Skin_name = other_Cat::Null;
    return child;
}

// The paw shape has no field in the stored form; SaveData_To_Package puts Normal_hand in its
// place.
Cat_Draw_Save_Data Cat_Color_Table::pacage_to_SaveData(const Cat_Darw_Package& package) const {
    Cat_Draw_Save_Data d;
    d.Head_Index = package.head_modle.Mode_Id;
    d.Bear_Index = package.bear_modle.Mode_Id;
    d.Body_Index = package.body_modle.Mode_Id;
    d.Trail_Index = package.tail_modle.Mode_Id;
    d.Eye_Index = package.eye_modle.Mode_Id;
    d.Draw_texture = package.Cat_draw.cat_name;
    d.Cat_color = package.Cat_color;
    d.acc_name = package.acc_name;
    d.Skin_name = package.Skin_name;
    return d;
}

Cat_Darw_Package Cat_Color_Table::SaveData_To_Package(const Cat_Draw_Save_Data& data) const {
    Cat_Darw_Package p;
    // An identifier with no entry leaves the shape empty; drawing then keeps that part as it was.
    if (auto* m = find_shape(Head_Modle_list, data.Head_Index)) p.head_modle = *m;
    if (auto* m = find_shape(Bear_modle_list, data.Bear_Index)) p.bear_modle = *m;
    if (auto* m = find_shape(Body_modle_list, data.Body_Index)) p.body_modle = *m;
    if (auto* m = find_shape(Tail_modle_list, data.Trail_Index)) p.tail_modle = *m;
    if (auto* m = find_shape(Eye_modle_list, data.Eye_Index)) p.eye_modle = *m;
    // Patterns are matched by name and the first match wins; an unknown name leaves Cat_draw at
    // its default.
    auto texture = std::find_if(cat_Color_Tables.begin(), cat_Color_Tables.end(),
                                [&](const Cat_Textrue& t) { return t.cat_name == data.Draw_texture; });
    if (texture != cat_Color_Tables.end()) p.Cat_draw = *texture;
    p.hand_modle = Normal_hand;
    p.Cat_color = data.Cat_color;
    p.acc_name = data.acc_name;
    p.Skin_name = data.Skin_name;
    return p;
}

// Names count from 1 and entries from 0: with 10 entries, name 10 gives entry 9, while 0 and 11
// both give no_sprite.
platform::Sprite_Id Cat_Color_Table::Get_Acc_Sprite(ACC_Name name) const {
    const int n = static_cast<int>(name);
    if (n < 1 || n > static_cast<int>(asscesy_modle_list.size())) return platform::no_sprite;
    return asscesy_modle_list[static_cast<size_t>(n - 1)];
}

const Cat_Darw_Package* Cat_Color_Table::Find_Skin(other_Cat name) const {
    for (const auto& skin : Other_Cat_Skin)
        if (skin.Skin_name == name) return &skin;
    return nullptr;
}
