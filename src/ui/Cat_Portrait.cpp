/*
 * Turns a look into stacked, tinted images fitted to the widget. Build must run first, since Show
 * and Set_Color use the image pointers unchecked. Show picks the shapes from the look or its skin,
 * lays them out in world units, measures the box around them and then places each picture with one
 * common scale. Set_Color afterwards repaints only the fills.
 */
#include "ui/Cat_Portrait.h"

#include <algorithm>
#include <limits>

#include "art/cat_art.h"
#include "data/Cat_Color_Table.h"
#include "data/Game_Tables.h"
#include "genetics/Cat_Layout.h"
#include "platform/engine.h"

namespace {

using art::Cat_Layer;
using art::Cat_Part;

constexpr float fill_fraction = 0.9f;  // of the widget, so outlines never touch its edge
constexpr platform::Color white{1, 1, 1, 1};

platform::Image& Picture(platform::Game_Object& node) {
    auto& image = node.add<platform::Image>();
    image.raycast_target = false;
    return image;
}

// An image without a picture would draw a plain box: it is switched off instead.
void Set_Picture(platform::Image& image, platform::Sprite_Id sprite) {
    image.sprite = sprite;
    image.enabled = sprite != platform::no_sprite;
}

void Hide(Cat_Portrait::Part_Images& images) {
    for (platform::Image* i : {images.fill, images.marking, images.outline}) Set_Picture(*i, platform::no_sprite);
}

}  // namespace

Cat_Portrait& Cat_Portrait::Build(platform::Game_Object& parent, const Ui_Place& place) {
    platform::Game_Object& node = ui_node(parent, "cat_portrait", place);
    auto& portrait = node.add<Cat_Portrait>();
    const auto picture_node = [&](const char* name) -> platform::Game_Object& {
        return ui_node(node, name, ui_at({0.5f, 0.5f}, {0, 0}));
    };
    // Nodes are made back to front: this accessory before the parts, the head accessory after
    // them. Changing the order of creation changes what covers what.
    portrait.back_acc = &Picture(picture_node("Back_Acc"));
    // Listed in the order of Slot. The same index picks the same slot here, in parts, and in the
    // shapes and at arrays of Show, so a new slot has to be added to all of them.
    static constexpr const char* names[slot_count] = {"Tail", "Hand_L", "Body", "Hand_R", "Bear", "Head", "Eye"};
    for (int i = 0; i < slot_count; ++i) {
        platform::Game_Object& part = picture_node(names[i]);
        // Braced initialisers are evaluated left to right, so the fill is added first, then the
        // marking, then the outline.
        portrait.parts[static_cast<size_t>(i)] = {&Picture(part), &Picture(part), &Picture(part)};
    }
    portrait.head_acc = &Picture(picture_node("Head_Acc"));
    return portrait;
}

const Cat_Color_Table* Cat_Portrait::look_table() const { return table ? table : &game_tables().looks; }

void Cat_Portrait::Show(const Cat_Darw_Package& look) {
    // Kept before anything can return early, so Look() reports the new look even when no picture
    // can be shown.
    look_ = look;
    const Cat_Color_Table* looks = look_table();
    if (!looks) return;
    // Shape id 0 means no hand was chosen. The table's normal hand is written into look_ itself,
    // so Look() returns the look with that hand filled in.
    if (look_.hand_modle.Mode_Id == 0) look_.hand_modle = looks->Normal_hand;
    // A skin brings its own shapes and patterns; the fill colour stays the look's own.
    const Cat_Darw_Package* source = &look_;
    // A skin name the table does not know leaves source on the look, which is then drawn with its
    // own shapes.
    if (look_.Skin_name != other_Cat::Null)
        if (const auto* skin = looks->Find_Skin(look_.Skin_name)) source = skin;
    const std::pair<const Mode_sprte*, Cat_Part> shapes[slot_count] = {
        {&source->tail_modle, Cat_Part::tail}, {&source->hand_modle, Cat_Part::paw}, {&source->body_modle, Cat_Part::body},
        {&source->hand_modle, Cat_Part::paw},  {&source->bear_modle, Cat_Part::ears}, {&source->head_modle, Cat_Part::head},
        {&source->eye_modle, Cat_Part::eyes}};
    // Id 0 and an id without art are treated alike: the null result gives the slot no size in the
    // layout, no share in the fitted box and no picture.
    const auto art_of = [&](const Mode_sprte& shape) -> const Cat_Shape_Art* {
        auto found = looks->art.shapes.find(shape.Mode_Id);
        return shape.Mode_Id == 0 || found == looks->art.shapes.end() ? nullptr : &found->second;
    };
    const auto size_of = [&](const Mode_sprte& shape, Cat_Part part) {
        const Cat_Shape_Art* a = art_of(shape);
        return a ? art::cat_part_size(part, *a) : platform::Vec2{};
    };
    // The layout takes its sizes in an order of its own, head first, and its results are put back
    // into Slot order just below. Both hands use the one paw size.
    const Cat_Layout layout = Lay_Out_Cat({size_of(source->head_modle, Cat_Part::head), size_of(source->bear_modle, Cat_Part::ears),
                                           size_of(source->body_modle, Cat_Part::body), size_of(source->tail_modle, Cat_Part::tail),
                                           size_of(source->hand_modle, Cat_Part::paw)});
    const platform::Vec2 at[slot_count] = {layout.tail, layout.hand_l, layout.body, layout.hand_r, layout.ears, layout.head, layout.eyes};

    // Fit every shown picture into the widget, centred.
    platform::Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi{-lo.x, -lo.y};
    // The box starts inside out, so the first shown part sets all four sides. A part at (0, 1)
    // with half size (0.5, 0.5) gives lo (-0.5, 0.5) and hi (0.5, 1.5). Accessories are not
    // measured, so putting one on never changes the scale of the cat.
    for (int i = 0; i < slot_count; ++i)
        if (const Cat_Shape_Art* a = art_of(*shapes[i].first)) {
            // The picture size counts here, not the part size used for the layout, because the
            // picture is what gets placed below.
            const platform::Vec2 half = art::cat_picture_size(shapes[i].second, *a) * 0.5f;
            lo = {std::min(lo.x, at[i].x - half.x), std::min(lo.y, at[i].y - half.y)};
            hi = {std::max(hi.x, at[i].x + half.x), std::max(hi.y, at[i].y + half.y)};
        }
    // With no part shown, lo still lies above hi and the scale below would be meaningless.
    // Everything is switched off instead, and scale keeps its previous value.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        for (Part_Images& images : parts) Hide(images);
        Set_Picture(*back_acc, platform::no_sprite);
        Set_Picture(*head_acc, platform::no_sprite);
        return;
    }
    const platform::Rect area = object().get<platform::Rect_Transform>()->layout_rect();
    const platform::Vec2 room = platform::Vec2{area.w, area.h} * fill_fraction;
    // The tighter direction decides, which keeps the proportions. A widget of 200 by 200 leaves
    // 180 by 180; a cat 2 wide and 3 high gives min(90, 60) = 60.
    scale = std::min(room.x / (hi.x - lo.x), room.y / (hi.y - lo.y));
    const platform::Vec2 centre = (lo + hi) * 0.5f;
    const auto place = [&](platform::Image& image, platform::Vec2 world, platform::Vec2 size) {
        auto* r = image.object().get<platform::Rect_Transform>();
        // World y grows upwards but widget offsets grow downwards, hence the swapped subtraction.
        // With scale 60 and the centre at (0, 1.5), a part at (0, 2.5) gets the offset (0, -60),
        // above the middle.
        r->offset = {(world.x - centre.x) * scale, (centre.y - world.y) * scale};
        r->size = size * scale;
    };

    auto& sprites = scene().engine().sprites();
    for (int i = 0; i < slot_count; ++i) {
        Part_Images& images = parts[static_cast<size_t>(i)];
        const Mode_sprte& shape = *shapes[i].first;
        const Cat_Part kind = shapes[i].second;
        const Cat_Shape_Art* a = art_of(shape);
        if (!a) {
            Hide(images);
            continue;
        }
        Set_Picture(*images.fill, art::cat_part_sprite(sprites, kind, shape.Mode_Id, *a, Cat_Layer::fill));
        Set_Picture(*images.outline, art::cat_part_sprite(sprites, kind, shape.Mode_Id, *a, Cat_Layer::outline));
        // The coat comes from source, so a skin's pattern replaces the look's own. A coat name
        // without an entry counts as solid.
        auto marking = looks->art.markings.find(static_cast<int>(source->Cat_draw.cat_name));
        const Coat_Marking m = marking == looks->art.markings.end() ? Coat_Marking::solid : marking->second;
        Set_Picture(*images.marking, art::cat_marking_sprite(sprites, kind, shape.Mode_Id, *a, m, source->Cat_draw));
        // The eyes keep their own colours.
        images.fill->color = i == eyes ? white : look_.Cat_color;
        for (platform::Image* image : {images.fill, images.marking, images.outline})
            place(*image, at[i], art::cat_picture_size(kind, *a));
    }
    // Both accessories are cleared first, so one worn by the previous look does not stay on when
    // the checks below return early.
    Set_Picture(*back_acc, platform::no_sprite);
    Set_Picture(*head_acc, platform::no_sprite);
    const int acc = static_cast<int>(look_.acc_name);
    auto kind = looks->art.accessory_kinds.find(acc);
    auto colour = looks->art.accessory_colors.find(acc);
    if (look_.acc_name == ACC_Name::Null || kind == looks->art.accessory_kinds.end() ||
        colour == looks->art.accessory_colors.end())
        return;
    // Wings are worn behind the cat, everything else on its head.
    const bool wings = look_.acc_name == ACC_Name::翅膀;
    platform::Image& worn = wings ? *back_acc : *head_acc;
    place(worn, wings ? layout.back_acc : Accessory_At(layout, kind->second), art::cat_accessory_size);
    Set_Picture(worn, art::cat_accessory_sprite(sprites, look_.acc_name, kind->second, colour->second));
}

// Stores the colour in the kept look too, so Look() agrees with the picture. The eyes are skipped
// because Show tints them white.
void Cat_Portrait::Set_Color(platform::Color colour) {
    look_.Cat_color = colour;
    for (int i = 0; i < slot_count; ++i)
        if (i != eyes) parts[static_cast<size_t>(i)].fill->color = colour;
}
