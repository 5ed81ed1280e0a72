/*
 * Draws a cat as a stack of sprite renderers and keeps the look it was drawn from. Change_Color is
 * the main path: it settles the package, gives each part its shape, then its pattern and fill
 * colour, then places the parts and finally the accessory, and each of these steps reads what the
 * one before it stored. The other methods change one aspect of a drawn cat. Lasting colour changes
 * also update normal_color and the package, while tints and flashes touch only the renderers, so
 * the resting colours can be restored.
 */
#include "genetics/Cat_Modle.h"

#include "art/cat_art.h"
#include "core/Draw_Layers.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/render/render_world.h"
#include "platform/tween.h"

namespace {

using art::Cat_Layer;
using art::Cat_Part;
using platform::Color;
using platform::Sprite_Renderer;

// White leaves a sprite's own colours as they are, so it is the resting colour of the pattern
// overlay.
constexpr Color white{1, 1, 1, 1};

// Back to front within the cat: tail, back paw, body, front paw, ears, head, eyes.
struct Part_Slot {
    const char* name;
    Cat_Part part;
    int order;
};

Sprite_Renderer& renderer_on(platform::Game_Object& object, int order) {
    auto& r = object.add<Sprite_Renderer>();
    r.sorting_layer = draw_layer::Cat;
    r.order_in_layer = order;
    return r;
}

}  // namespace

// Creates the renderers that the other methods use without a null check, so it must run before any
// of them.
void Cat_Modle::awake() {
    group = &object().add<platform::Sorting_Group>();
    group->sorting_layer = draw_layer::Cat;
    const std::pair<Cat_Modle_Part*, Part_Slot> slots[] = {
        {&Tail_part, {"Tail", Cat_Part::tail, 0}},     {&Hand_L_part, {"Hand_L", Cat_Part::paw, 1}},
        {&Body_part, {"Body", Cat_Part::body, 2}},     {&Hand_R_part, {"Hand_R", Cat_Part::paw, 3}},
        {&Bear_part, {"Bear", Cat_Part::ears, 4}},     {&Head_part, {"Head", Cat_Part::head, 5}},
        {&Eye_part, {"Eye", Cat_Part::eyes, 6}}};
    for (auto& [part, slot] : slots) {
        auto& node = scene().create(slot.name, &object());
        part->part = static_cast<int>(slot.part);
        // Each part owns four consecutive orders, the lowest kept for the silhouette. The body,
        // with order 2, has base 18: silhouette 18, fill 19, pattern 20, outline 21. The eyes end
        // at 37, below the head accessory at 50 and the carried item at 60.
        const int base = 10 + slot.order * 4;
        // Silhouettes are made the first time the cat walks behind a wall.
        part->has_shadow = slot.part != Cat_Part::eyes;
        // All three renderers share one node, so moving the object of Color_sprite moves the whole
        // part.
        part->Color_sprite = &renderer_on(node, base + 1);
        part->Draw_sprite = &renderer_on(node, base + 2);
        part->Outline_sprite = &renderer_on(node, base + 3);
    }
    Back_Acc = &renderer_on(scene().create("Back_Acc", &object()), 0);
    Head_Acc = &renderer_on(scene().create("Head_Acc", &object()), 50);
    Proter_icon = &renderer_on(scene().create("Proter_icon", &object()), 60);
}

const Cat_Color_Table* Cat_Modle::look_table() const {
    return table ? table : &game_tables().looks;
}

void Cat_Modle::Set_Model(Cat_Modle_Part& part, const Mode_sprte& shape) {
    const Cat_Color_Table* looks = look_table();
    if (shape.Mode_Id == 0 || !looks) return;  // an empty shape leaves the part as it was
    auto found = looks->art.shapes.find(shape.Mode_Id);
    if (found == looks->art.shapes.end()) return;
    auto& sprites = scene().engine().sprites();
    const auto kind = static_cast<Cat_Part>(part.part);
    // The id is stored before the silhouette is refreshed, because Shadow_Sprite looks the shape
    // up by it. Set_Pattern and Lay_Out rely on it too.
    part.shape_id = shape.Mode_Id;
    part.Color_sprite->sprite = art::cat_part_sprite(sprites, kind, shape.Mode_Id, found->second, Cat_Layer::fill);
    part.Outline_sprite->sprite = art::cat_part_sprite(sprites, kind, shape.Mode_Id, found->second, Cat_Layer::outline);
    // A silhouette that already exists must follow the new shape. One not yet made gets its
    // picture in On_shadow.
    if (part.white_shadow) part.white_shadow->sprite = Shadow_Sprite(part);
}

platform::Sprite_Id Cat_Modle::Shadow_Sprite(const Cat_Modle_Part& part) {
    const Cat_Color_Table* looks = look_table();
    if (!looks) return platform::no_sprite;
    auto found = looks->art.shapes.find(part.shape_id);
    if (found == looks->art.shapes.end()) return platform::no_sprite;
    return art::cat_part_sprite(scene().engine().sprites(), static_cast<Cat_Part>(part.part), part.shape_id, found->second,
                                Cat_Layer::shadow);
}

// Needs the shape from Set_Model, since the marking is made for that shape, and does nothing while
// shape_id is 0. A texture name without an entry in the markings is drawn as solid.
void Cat_Modle::Set_Pattern(Cat_Modle_Part& part, const Cat_Textrue& texture) {
    const Cat_Color_Table* looks = look_table();
    if (!looks || part.shape_id == 0) return;
    auto marking = looks->art.markings.find(static_cast<int>(texture.cat_name));
    const Coat_Marking kind = marking == looks->art.markings.end() ? Coat_Marking::solid : marking->second;
    part.Draw_sprite->sprite = art::cat_marking_sprite(scene().engine().sprites(), static_cast<Cat_Part>(part.part),
                                                       part.shape_id, looks->art.shapes.at(part.shape_id), kind, texture);
}

// The package is copied into Cur_Cat_package before drawing, so a random look is kept as well and
// can be read back from there.
void Cat_Modle::Change_Color(const Cat_Darw_Package* pacage) {
    const Cat_Color_Table* looks = look_table();
    if (pacage) Cur_Cat_package = *pacage;
    else if (looks) Cur_Cat_package = looks->Get_Random_Modle();
    // A package without paws gets the table's normal ones, and they are written into the kept
    // package, not just drawn.
    if (Cur_Cat_package.hand_modle.Mode_Id == 0 && looks) Cur_Cat_package.hand_modle = looks->Normal_hand;

    // A skin brings its own shapes and patterns; the fill colour stays the cat's own.
    const Cat_Darw_Package* source = &Cur_Cat_package;
    // A skin the table does not know falls back to the cat's own shapes.
    if (Cur_Cat_package.Skin_name != other_Cat::Null && looks)
        if (const auto* skin = looks->Find_Skin(Cur_Cat_package.Skin_name)) source = skin;

    Set_Model(Head_part, source->head_modle);
    Set_Model(Body_part, source->body_modle);
    Set_Model(Tail_part, source->tail_modle);
    Set_Model(Bear_part, source->bear_modle);
    Set_Model(Hand_R_part, source->hand_modle);
    Set_Model(Hand_L_part, source->hand_modle);
    Set_Model(Eye_part, source->eye_modle);
    for (auto* part : coloured_parts()) {
        Set_Pattern(*part, source->Cat_draw);
        // The colour comes from the cat's package even when source is a skin. normal_color records
        // it as the colour that tints and flashes return to.
        part->Color_sprite->color = Cur_Cat_package.Cat_color;
        part->normal_color = Cur_Cat_package.Cat_color;
    }
    // The layout must be done first, because the accessory's place is worked out from layout_.
    Lay_Out();
    Set_Acc_Item(Cur_Cat_package.acc_name);
}

void Cat_Modle::Lay_Out() {
    const Cat_Color_Table* looks = look_table();
    if (!looks) return;
    // A part whose shape is not in the table counts as zero in size, so the layout still gets a
    // value for it.
    auto size_of = [&](const Cat_Modle_Part& part) {
        auto found = looks->art.shapes.find(part.shape_id);
        return found == looks->art.shapes.end() ? platform::Vec2{}
                                                : art::cat_part_size(static_cast<Cat_Part>(part.part), found->second);
    };
    // The right paw's size stands for both, as Change_Color gives the two paws the same shape.
    layout_ = Lay_Out_Cat({size_of(Head_part), size_of(Bear_part), size_of(Body_part), size_of(Tail_part), size_of(Hand_R_part)});
    auto place = [](const Cat_Modle_Part& part, platform::Vec2 at) { part.Color_sprite->object().local_position = {at.x, at.y, 0}; };
    place(Hand_L_part, layout_.hand_l);
    place(Hand_R_part, layout_.hand_r);
    place(Body_part, layout_.body);
    place(Head_part, layout_.head);
    place(Bear_part, layout_.ears);
    place(Eye_part, layout_.eyes);
    place(Tail_part, layout_.tail);
    Back_Acc->object().local_position = {layout_.back_acc.x, layout_.back_acc.y, 0};
    // Item icons are half a unit across: a carried one rides smaller, on the back.
    Proter_icon->object().local_position = {layout_.proter_icon.x, layout_.proter_icon.y, 0};
    // At 0.6 an icon half a unit across shows 0.3 units wide.
    Proter_icon->object().local_scale = {0.6f, 0.6f};
}

// Takes off the worn accessory first, so that changing from wings to a hat leaves no wings behind.
// A name missing from either table shows nothing.
void Cat_Modle::Set_Acc_Item(ACC_Name name) {
    if (Cur_Acc_item != ACC_Name::Null) Unload_Acc_item();
    Cur_Acc_item = name;
    const Cat_Color_Table* looks = look_table();
    if (name == ACC_Name::Null || !looks) return;
    const int key = static_cast<int>(name);
    auto kind = looks->art.accessory_kinds.find(key);
    auto colour = looks->art.accessory_colors.find(key);
    if (kind == looks->art.accessory_kinds.end() || colour == looks->art.accessory_colors.end()) return;
    const auto sprite = art::cat_accessory_sprite(scene().engine().sprites(), name, kind->second, colour->second);
    (name == ACC_Name::翅膀 ? Back_Acc : Head_Acc)->sprite = sprite;
    // The place depends on the kind and the head: for a head at (1, 2) of size (1, 0.8), a hat
    // lands at (0.95, 2.4). Back_Acc keeps the place Lay_Out gave it.
    const platform::Vec2 at = Accessory_At(layout_, kind->second);
    Head_Acc->object().local_position = {at.x, at.y, 0};
}

void Cat_Modle::Unload_Acc_item() {
    // The worn accessory may be in either slot, so both are emptied.
    Head_Acc->sprite = platform::no_sprite;
    Back_Acc->sprite = platform::no_sprite;
}

// Redraws only the pattern overlays and stores the texture in the package; the fill colour stays
// as it is.
void Cat_Modle::Set_Cat_Draw_and_color(const Cat_Textrue& texture) {
    for (auto* part : coloured_parts()) Set_Pattern(*part, texture);
    Cur_Cat_package.Cat_draw = texture;
}

// A lasting change: normal_color is updated too, or the next Rest_Cat_Color or flash would bring
// the old colour back.
void Cat_Modle::Set_Cat__color(Color color) {
    for (auto* part : coloured_parts()) {
        part->Color_sprite->color = color;
        part->normal_color = color;
    }
    Cur_Cat_package.Cat_color = color;
}

// A passing tint: normal_color and the package stay untouched, which is what lets Rest_Cat_Color
// undo it. Outlines and eyes are not tinted.
void Cat_Modle::Set_all_color(Color color) {
    for (auto* part : coloured_parts()) {
        part->Color_sprite->color = color;
        part->Draw_sprite->color = color;
    }
}

void Cat_Modle::Rest_Cat_Color() {
    for (auto* part : coloured_parts()) {
        part->Color_sprite->color = part->normal_color;
        part->Draw_sprite->color = white;
    }
}

// Tweens are found by the address of the colour they drive. Running ones are completed before a
// new effect sets its own starting colours.
void Cat_Modle::Finish_Colour_Tweens(Cat_Modle_Part& part) {
    auto& tweens = scene().tweens();
    tweens.complete_all(&part.Color_sprite->color);
    tweens.complete_all(&part.Draw_sprite->color);
    tweens.complete_all(&part.Outline_sprite->color);
}

void Cat_Modle::Flash_Color(Color color) {
    auto& tweens = scene().tweens();
    for (auto* part : all_parts()) {
        Finish_Colour_Tweens(*part);
        part->Color_sprite->color = part->normal_color;
        part->Draw_sprite->color = white;
        tweens.color(*part->Color_sprite, part->Color_sprite->color, color, flash_seconds);
        // Both colours take the same time, so one callback on the overlay's tween starts the way
        // back for both: 0.1 s out and 0.1 s back. The captured part points to a member of this
        // object, not to the loop's array.
        tweens.color(*part->Draw_sprite, part->Draw_sprite->color, color, flash_seconds).on_complete([this, part] {
            auto& back = scene().tweens();
            back.color(*part->Draw_sprite, part->Draw_sprite->color, white, flash_seconds);
            back.color(*part->Color_sprite, part->Color_sprite->color, part->normal_color, flash_seconds);
        });
    }
}

void Cat_Modle::Alph_Change() {
    auto& tweens = scene().tweens();
    for (auto* part : all_parts()) {
        Finish_Colour_Tweens(*part);
        part->Color_sprite->color = part->normal_color;
        part->Draw_sprite->color = white;
        // The fade starts from the colour each renderer has now, so the resting colours must be
        // set before this.
        for (Sprite_Renderer* r : {part->Color_sprite, part->Draw_sprite, part->Outline_sprite})
            tweens.fade(*r, r->color, 0, fade_seconds);
    }
}

// Swaps the visible layers for silhouettes and back. The sorting group carries the whole cat to
// the other draw layer, so the renderers keep their own layer setting.
void Cat_Modle::On_shadow(bool is_shadow) {
    shadow = is_shadow;
    group->sorting_layer = is_shadow ? draw_layer::Out_ship : draw_layer::Cat;
    for (auto* part : coloured_parts()) {
        if (!part->has_shadow) continue;
        if (!part->white_shadow && is_shadow) {
            // The silhouette takes the free order just below the fill and sits on the same node,
            // so it moves with the part.
            part->white_shadow = &renderer_on(part->Color_sprite->object(), part->Color_sprite->order_in_layer - 1);
            part->white_shadow->color = silhouette_color;
            part->white_shadow->sprite = Shadow_Sprite(*part);
        }
        if (part->white_shadow) part->white_shadow->enabled = is_shadow;
        for (Sprite_Renderer* r : {part->Color_sprite, part->Draw_sprite, part->Outline_sprite}) r->enabled = !is_shadow;
    }
    // The eyes are not among the coloured parts and have no silhouette, so they are switched here
    // together with the accessories and the carried icon.
    for (Sprite_Renderer* r : {Proter_icon, Eye_part.Color_sprite, Eye_part.Outline_sprite, Eye_part.Draw_sprite, Head_Acc, Back_Acc})
        r->enabled = !is_shadow;
}
