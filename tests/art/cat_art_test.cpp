/*
 * Checks the cat pictures painted from the shapes, markings and accessories in the game tables.
 * The tests walk those tables instead of fixed samples, so a new shape or pattern is covered as
 * soon as its table has it. The painting tests compare bitmaps pixel by pixel, while the last test
 * mostly goes through a sprite registry to check when pictures are shared and when they are
 * painted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/cat_art.h"
#include "data/Game_Tables.h"

namespace {

using art::Cat_Layer;
using art::Cat_Part;

const Cat_Color_Table& looks() { return game_tables().looks; }

// Counts pixels more than half covered: alpha 129 counts, 128 does not, so soft edges mostly drop
// out.
int opaque(const platform::Bitmap& b) {
    int n = 0;
    for (const auto& p : b.pixels) n += p.a > 128;
    return n;
}

struct Part_List {
    Cat_Part part;
    const std::vector<Mode_sprte>* shapes;
};

// The entries point into the game tables and copy nothing. A part added here enters both the shape
// test and the marking test.
std::vector<Part_List> part_lists() {
    return {{Cat_Part::head, &looks().Head_Modle_list}, {Cat_Part::ears, &looks().Bear_modle_list},
            {Cat_Part::body, &looks().Body_modle_list}, {Cat_Part::tail, &looks().Tail_modle_list},
            {Cat_Part::eyes, &looks().Eye_modle_list}};
}

TEST(CatArt, EveryShapePaintsItsOwnSolidPicture) {
    for (const auto& [part, shapes] : part_lists()) {
        // Starts empty for each part, so a shape must differ from the earlier ones of its own part
        // only.
        std::vector<platform::Bitmap> seen;
        for (const Mode_sprte& shape : *shapes) {
            SCOPED_TRACE(shape.Mode_Id);
            const auto fill = art::paint_cat_part(part, looks().art.shapes.at(shape.Mode_Id), Cat_Layer::fill);
            EXPECT_GT(opaque(fill), 400) << "at least a solid 20 x 20 pixels";
            EXPECT_EQ(fill.at(0, 0).a, 0) << "room around the shape for its outline";
            for (const auto& other : seen) EXPECT_NE(fill.pixels, other.pixels);
            seen.push_back(fill);
        }
    }
}

// Markings are painted per shape, clipped to it: no stripe pokes past an ear.
TEST(CatArt, MarkingsStayInsideTheirPart) {
    for (const auto& [part, shapes] : part_lists()) {
        if (part == Cat_Part::eyes) continue;
        // Only the first shape of each list is tried, so no list may be empty.
        const Cat_Shape_Art& shape = looks().art.shapes.at(shapes->front().Mode_Id);
        const auto fill = art::paint_cat_part(part, shape, Cat_Layer::fill);
        for (const Cat_Textrue& pattern : looks().cat_Color_Tables) {
            const Coat_Marking marking = looks().art.markings.at(static_cast<int>(pattern.cat_name));
            const auto mark = art::paint_cat_marking(part, shape, marking, pattern);
            // Stops the test on a mismatch, because the loop below uses one index for both
            // pictures.
            ASSERT_EQ(mark.pixels.size(), fill.pixels.size());
            // Any trace of marking counts here: alpha 1 over a fill of alpha 0 fails, over a fill
            // of alpha 1 it passes.
            for (size_t i = 0; i < mark.pixels.size(); ++i)
                ASSERT_TRUE(mark.pixels[i].a == 0 || fill.pixels[i].a > 0) << enum_name(pattern.cat_name) << " pixel " << i;
        }
    }
}

TEST(CatArt, PatternsLookDifferentOnTheSameBody) {
    const Cat_Shape_Art& body = looks().art.shapes.at(looks().Body_modle_list.front().Mode_Id);
    std::vector<platform::Bitmap> marked;
    for (const Cat_Textrue& pattern : looks().cat_Color_Tables) {
        const Coat_Marking marking = looks().art.markings.at(static_cast<int>(pattern.cat_name));
        // Solid coats have no marking picture to compare; the registry test below expects
        // no_sprite for them.
        if (marking == Coat_Marking::solid) continue;
        const auto mark = art::paint_cat_marking(Cat_Part::body, body, marking, pattern);
        EXPECT_TRUE(std::any_of(mark.pixels.begin(), mark.pixels.end(), [](const platform::Rgba8& p) { return p.a > 40; }))
            << enum_name(pattern.cat_name);
        for (const auto& other : marked) EXPECT_NE(mark.pixels, other.pixels) << enum_name(pattern.cat_name);
        marked.push_back(mark);
    }
}

TEST(CatArt, PicturesAreRegisteredOnceAndPaintedLazily) {
    platform::Sprite_Registry sprites;
    const Mode_sprte& head = looks().Head_Modle_list.front();
    const Cat_Shape_Art& shape = looks().art.shapes.at(head.Mode_Id);
    const auto fill = art::cat_part_sprite(sprites, Cat_Part::head, head.Mode_Id, shape, Cat_Layer::fill);
    EXPECT_EQ(art::cat_part_sprite(sprites, Cat_Part::head, head.Mode_Id, shape, Cat_Layer::fill), fill);
    EXPECT_NE(art::cat_part_sprite(sprites, Cat_Part::head, head.Mode_Id, shape, Cat_Layer::outline), fill);
    // Still unpainted after three requests, so asking for a sprite id must not run its painter.
    EXPECT_FALSE(sprites.generated(fill));
    EXPECT_EQ(art::cat_marking_sprite(sprites, Cat_Part::head, head.Mode_Id, shape, Coat_Marking::solid,
                                      looks().cat_Color_Tables.front()),
              platform::no_sprite);
    // Accessory numbers run from 1 up to and including the count, and the same number picks both
    // kind and colour.
    for (int a = 1; a <= Cat_Color_Table::accessory_count; ++a) {
        const auto name = static_cast<ACC_Name>(a);
        EXPECT_GT(opaque(art::paint_cat_accessory(looks().art.accessory_kinds.at(a), looks().art.accessory_colors.at(a))), 0)
            << enum_name(name);
    }
}

}  // namespace
