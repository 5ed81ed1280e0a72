/*
 * Fills the look table from its JSON asset. The entries go into the table's lists, and what is
 * needed to paint them (proportions, markings, accessory kinds and colours) goes into its art,
 * keyed by id or enum number. Patterns, shapes and the hand must be read before the skins, because
 * a skin is put together from copies of them. A problem is reported at its field and reading goes
 * on, so one pass can show several.
 */
#include "data/Cat_Color_Table_Reader.h"

#include <set>
#include <string_view>

#include "data/Table_Loader.h"

namespace {

std::string no_label(const Json_Reader&) { return {}; }

// The match is exact, including case. A marking added here must also be added to the message in
// read_table that lists the allowed names.
std::optional<Coat_Marking> marking_named(const std::string& text) {
    static const std::pair<const char*, Coat_Marking> names[] = {
        {"solid", Coat_Marking::solid},   {"stripes", Coat_Marking::stripes}, {"patches", Coat_Marking::patches},
        {"tuxedo", Coat_Marking::tuxedo}, {"points", Coat_Marking::points},   {"spots", Coat_Marking::spots},
        {"shaded", Coat_Marking::shaded}};
    for (const auto& [name, marking] : names)
        if (text == name) return marking;
    return std::nullopt;
}

// Names of the three proportions of each part, in the order Cat_Shape_Art keeps them.
struct Shape_Fields {
    // The first key is required; a null second or third key means that the part has no such
    // proportion.
    const char* a;
    const char* b;
    const char* c;
};

Mode_sprte read_shape(const Json_Reader& row, Shape_Fields fields, Cat_Look_Art& art) {
    Mode_sprte m;
    const Json_Reader id = row.child("Mode_Id");
    // The art keeps the shapes of all parts in one map, so ids must be unique across the lists: a
    // head and a tail cannot both be 3.
    if (id.read_required(m.Mode_Id) && art.shapes.count(m.Mode_Id)) id.problem("already used by another shape");
    Cat_Shape_Art s;
    using namespace table_limit;
    // Reads one required proportion, from 0 to max_shape_size. A number outside is reported but
    // stays in the shape.
    const auto size = [&row](const char* key, float& out) {
        const Json_Reader field = row.child(key);
        if (field.read_required(out)) check_between(field, out, 0.0f, max_shape_size);
    };
    size(fields.a, s.a);
    if (fields.b) size(fields.b, s.b);
    // Ears lean by an angle; every other third number is a size.
    const bool tilt = fields.c && std::string_view(fields.c) == "tilt";
    // The tilt is the one proportion that may be negative, so it needs its own range, even on both
    // sides of 0.
    if (tilt && row.child(fields.c).read_required(s.c)) check_between(row.child(fields.c), s.c, -max_tilt, max_tilt);
    else if (fields.c) size(fields.c, s.c);
    // The fourth number goes by either of two keys, and both fill the same field.
    row("round", s.d);
    row("shape", s.d);
    // Reports at the key the row uses, with "shape" standing in when "round" is absent.
    check_between(row.child(row.child("round").present() ? "round" : "shape"), s.d, 0.0f, max_shape_size);
    // Must come after the id test above, or each shape would count as a duplicate of itself.
    art.shapes[m.Mode_Id] = s;
    return m;
}

// The key serves both to find the list and to begin its problem messages.
void read_shapes(const Json_Reader& root, const char* key, Shape_Fields fields, std::vector<Mode_sprte>& into,
                 Cat_Look_Art& art) {
    for_each_row(root.child(key), std::string(key) + " ", no_label,
                 [&](const Json_Reader& row, size_t) { into.push_back(read_shape(row, fields, art)); });
}

// Null when the list has no such id. The pointer leads into the list, so copy the shape before the
// list grows.
const Mode_sprte* by_id(const std::vector<Mode_sprte>& list, int32_t id) {
    for (const auto& m : list)
        if (m.Mode_Id == id) return &m;
    return nullptr;
}

// Rows carry a readable name beside the enum value; demanding the enum's own name keeps the two
// from drifting apart.
void check_name(const Json_Reader& row, const char* expected) {
    std::string name;
    const Json_Reader label = row.child("name");
    if (label.read_required(name) && name != expected) label.problem(std::string("must be ") + expected);
}

}  // namespace

void read_table(const Json_Reader& root, Cat_Color_Table& t) {
    if (!root.expect_object()) return;
    const auto name_label = [](const Json_Reader& element) { return element.child("name").peek_string().value_or(""); };

    std::set<int> patterns;
    for_each_row(root.child("cat_Color_Tables"), "cat_Color_Tables ", name_label, [&](const Json_Reader& row, size_t) {
        Cat_Textrue p;
        const Json_Reader kind = row.child("cat_name");
        if (kind.read_required(p.cat_name)) {
            check_name(row, enum_name(p.cat_name));
            // Saved looks and skins find a pattern by cat_name alone, so a second row of the same
            // name would be ambiguous.
            if (!patterns.insert(static_cast<int>(p.cat_name)).second) kind.problem("pattern listed twice");
        }
        row.child("Head_Color").read_required(p.Head_Color);
        row.child("Bear_Color").read_required(p.Bear_Color);
        row.child("Body_Color").read_required(p.Body_Color);
        row.child("Hand_Color").read_required(p.Hand_Color);
        row.child("Tail_Color").read_required(p.Tail_Color);
        std::string marking;
        const Json_Reader pattern = row.child("pattern");
        if (pattern.read_required(marking)) {
            // Markings are kept under the pattern's enum number, apart from its colours, which
            // stay in the row itself.
            if (auto m = marking_named(marking)) t.art.markings[static_cast<int>(p.cat_name)] = *m;
            else pattern.problem("must be solid, stripes, patches, tuxedo, points, spots or shaded");
        }
        t.cat_Color_Tables.push_back(p);
    });
    // The keys fill the proportions in the order given: a head's w, h and cheek become a, b and c.
    // Swapping two keys here would swap the numbers without any message.
    read_shapes(root, "Head_Modle_list", {"w", "h", "cheek"}, t.Head_Modle_list, t.art);
    read_shapes(root, "Bear_modle_list", {"w", "h", "tilt"}, t.Bear_modle_list, t.art);
    read_shapes(root, "Body_modle_list", {"w", "h", "belly"}, t.Body_modle_list, t.art);
    read_shapes(root, "Tail_modle_list", {"length", "thick", "curl"}, t.Tail_modle_list, t.art);
    read_shapes(root, "Eye_modle_list", {"size", "pupil", nullptr}, t.Eye_modle_list, t.art);
    // The hand is a single object, not a list, with one size besides the fourth number. Its id
    // must differ from those of the other shapes too.
    const Json_Reader hand = root.child("Normal_hand");
    if (!hand.present()) hand.problem("missing");
    else if (hand.expect_object()) t.Normal_hand = read_shape(hand, {"size", nullptr, nullptr}, t.art);

    const Json_Reader accessories = root.child("asscesy_modle_list");
    for_each_row(accessories, "asscesy_modle_list ", name_label, [&](const Json_Reader& row, size_t index) {
        ACC_Name name = ACC_Name::Null;
        const Json_Reader kind = row.child("acc_name");
        if (kind.read_required(name)) {
            check_name(row, enum_name(name));
            // Get_Acc_Sprite takes entry n - 1 for accessory n, so the position must agree with
            // the number: the third row has index 2 and must name accessory 3.
            if (static_cast<size_t>(name) != index + 1) kind.problem("accessories follow their names' order from 1");
        }
        const int key = static_cast<int>(name);
        // Kind and colour are kept under the accessory's own number, not its row: accessory 3 has
        // them under 3, while its sprite is entry 2.
        row.child("kind").read_required(t.art.accessory_kinds[key]);
        row.child("color").read_required(t.art.accessory_colors[key]);
        // There is no picture at load time; the entry is added so that the list has one position
        // for each row.
        t.asscesy_modle_list.push_back(platform::no_sprite);
    });
    // Random looks draw accessory numbers by accessory_count, so a shorter list would leave some
    // of them without an entry.
    if (accessories.kind() == Json_Reader::Kind::array && t.asscesy_modle_list.size() != Cat_Color_Table::accessory_count)
        accessories.problem("must hold one entry per accessory, " + std::to_string(Cat_Color_Table::accessory_count));

    for_each_row(root.child("Other_Cat_Skin"), "Other_Cat_Skin ", name_label, [&](const Json_Reader& row, size_t) {
        Cat_Darw_Package skin;
        const Json_Reader kind = row.child("Skin_name");
        if (kind.read_required(skin.Skin_name)) {
            // Null marks a look without a skin, so no skin may carry it.
            if (skin.Skin_name == other_Cat::Null) kind.problem("must not be Null");
            else check_name(row, enum_name(skin.Skin_name));
        }
        // Looks up the id only in the list of its own part, so a head's id given for the tail is
        // reported even though that shape exists. On a problem the part stays empty.
        auto part = [&](const char* key, const std::vector<Mode_sprte>& list, Mode_sprte& into) {
            int32_t id = 0;
            const Json_Reader field = row.child(key);
            if (!field.read_required(id)) return;
            if (const Mode_sprte* m = by_id(list, id)) into = *m;
            else field.problem("no shape has Mode_Id " + std::to_string(id));
        };
        part("head", t.Head_Modle_list, skin.head_modle);
        part("bear", t.Bear_modle_list, skin.bear_modle);
        part("body", t.Body_modle_list, skin.body_modle);
        part("tail", t.Tail_modle_list, skin.tail_modle);
        part("eye", t.Eye_modle_list, skin.eye_modle);
        // Skins have no key for the hand; they share the normal one, which is why it is read
        // earlier.
        skin.hand_modle = t.Normal_hand;
        Cat_name pattern = Cat_name::白猫;
        const Json_Reader pattern_field = row.child("pattern");
        if (pattern_field.read_required(pattern)) {
            bool found = false;
            for (const auto& p : t.cat_Color_Tables)
                if (p.cat_name == pattern) {
                    // The whole pattern row is copied, so the skin brings its coat colours along.
                    skin.Cat_draw = p;
                    found = true;
                }
            if (!found) pattern_field.problem("no coat pattern of that name in the table");
        }
        // The skin states its own colour; it is not taken from the pattern.
        row.child("Cat_color").read_required(skin.Cat_color);
        t.Other_Cat_Skin.push_back(skin);
    });
}
