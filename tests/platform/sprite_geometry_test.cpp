/*
 * Checks sprite drawing geometry on the CPU, against values worked out by hand or found by trying
 * every possibility. The first tests place pictures and masks in the world and cut a scrolled
 * texture into pieces; the later ones read pixels, to find an outline band and the largest opaque
 * rectangle. Where objects are needed, an Engine supplies the scene but is never stepped, so
 * transforms are read as they were just set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render/opaque_area.h"
#include "platform/render/outline.h"
#include "platform/render/sprite_geometry.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

void expect_near(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// The pixels are left as Bitmap makes them. The pivot is a fraction of the picture's size, and ppu
// says how many pixels make one world unit.
Bitmap picture(int w, int h, Vec2 pivot, float ppu) {
    Bitmap img(w, h);
    img.pivot = pivot;
    img.pixels_per_unit = ppu;
    return img;
}

TEST(SpriteQuad, PivotScaleRotationAndFlips) {
    Engine engine;
    auto& o = engine.scene().create("o");
    o.local_position = {10, 20, 0};
    const Bitmap img = picture(200, 100, {0.25f, 0}, 100);  // 2 x 1 units, pivot on the bottom edge

    Quad q = sprite_quad(img, o);
    // The pivot lies a quarter of the 2 units from the left, so the left edge is at 10 - 0.5 and
    // the right at 10 + 1.5. Corners run from bottom left to bottom right, top right and top left.
    expect_near(q.corners[0], {9.5f, 20});
    expect_near(q.corners[2], {11.5f, 21});

    o.local_scale = {2, 3};
    q = sprite_quad(img, o);
    // Scaling works outward from the pivot: 0.5 and 1.5 units become 1 and 3 across, and the
    // height of 1 becomes 3.
    expect_near(q.corners[0], {9, 20});
    expect_near(q.corners[2], {13, 23});

    o.local_scale = {1, 1};
    o.local_rotation = 90;
    q = sprite_quad(img, o);
    expect_near(q.corners[0], {10, 19.5f});  // bottom-left turned about the pivot
    expect_near(q.corners[1], {10, 21.5f});

    // Mirrored about the pivot: the picture's left edge is now on the right.
    o.local_rotation = 0;
    q = sprite_quad(img, o, true, false);
    // Corners keep their index when flipped: corner 0 is still the picture's bottom left, although
    // it now lies on the right.
    expect_near(q.corners[0], {10.5f, 20});
    expect_near(q.corners[1], {8.5f, 20});
    q = sprite_quad(img, o, false, true);
    expect_near(q.corners[0], {9.5f, 20});
    // The pivot is on the bottom edge, so a vertical flip hangs the picture below y 20 and its top
    // edge lands at 19.
    expect_near(q.corners[3], {9.5f, 19});
}

// Every point of the picture shows the texture at its offset position, wrapped.
TEST(WrappedPieces, CoverThePictureWithTheWrappedTexture) {
    struct Case {
        Vec2 offset;
        int pieces;
    };
    // Whole-number offsets wrap to no shift and need one piece. A fraction on one axis cuts the
    // picture in two, and on both axes in four; negative offsets and those above 1 count by their
    // fraction.
    for (const Case c : {Case{{0, 0}, 1}, Case{{2, -1}, 1}, Case{{0.25f, 0}, 2}, Case{{0, 0.5f}, 2},
                         Case{{0.25f, 0.4f}, 4}, Case{{-0.35f, 1.7f}, 4}}) {
        std::array<Texture_Piece, 4> pieces{};
        ASSERT_EQ(wrapped_pieces(c.offset, pieces), c.pieces);
        // None of these samples lies on a cut, which would put it in two pieces. An offset of 0.25
        // cuts at 0.75, for example, and one of -0.35 at 0.35.
        for (float s : {0.05f, 0.3f, 0.6f, 0.95f})
            for (float t : {0.05f, 0.45f, 0.55f, 0.95f}) {
                int hits = 0;
                for (int i = 0; i < c.pieces; ++i) {
                    const auto& p = pieces[static_cast<size_t>(i)];
                    if (s < p.st0.x || s > p.st1.x || t < p.st0.y || t > p.st1.y) continue;
                    ++hits;
                    const float u = p.uv0.x + (p.uv1.x - p.uv0.x) * (s - p.st0.x) / (p.st1.x - p.st0.x);
                    const float v = p.uv0.y + (p.uv1.y - p.uv0.y) * (t - p.st0.y) / (p.st1.y - p.st0.y);
                    const float want_u = s + c.offset.x - std::floor(s + c.offset.x);
                    // v runs down while t runs up. With offset 0.4, t = 0.95 gives 1.35, wrapped
                    // to 0.35, so v is 0.65.
                    const float want_v = 1 - (t + c.offset.y - std::floor(t + c.offset.y));
                    EXPECT_NEAR(u, want_u, 1e-4f);
                    EXPECT_NEAR(v, want_v, 1e-4f);
                }
                // Exactly one hit means the pieces leave no gap and do not overlap.
                EXPECT_EQ(hits, 1) << s << "," << t;
            }
    }
}

TEST(SpriteMask, RectFromSpriteOrSizeAndLookupUpTheTree) {
    Engine engine;
    auto& holder = engine.scene().create("holder");
    holder.local_position = {1, 1, 0};
    auto& mask = holder.add<Sprite_Mask>();
    mask.size = {2, 4};
    // Without a picture the size is centred on the object: 2 by 4 around (1, 1).
    EXPECT_EQ(mask_rect(mask, nullptr), (World_Rect{0, -1, 2, 3}));
    const Bitmap img = picture(100, 100, {0, 0}, 50);
    // With a picture its own size and pivot count, not mask.size: 100 pixels at 50 per unit make 2
    // units, up and right from the corner pivot.
    EXPECT_EQ(mask_rect(mask, &img), (World_Rect{1, 1, 3, 3}));

    auto& child = engine.scene().create("child", &holder).add<Sprite_Renderer>();
    EXPECT_EQ(child.find_mask(), &mask);
    auto& other = engine.scene().create("other").add<Sprite_Mask>();
    child.mask = other.handle_as<Sprite_Mask>();
    // A mask set on the renderer goes before the one found on the parent.
    EXPECT_EQ(child.find_mask(), &other);
    other.enabled = false;
    // A disabled mask that was set explicitly yields none at all; the search does not fall back to
    // the holder's mask, which is still enabled.
    EXPECT_EQ(child.find_mask(), nullptr);
}

TEST(InnerOutline, BandAlongTheInsideOfTheEdge) {
    Bitmap img(20, 20);
    // The shape covers 4 to 15 on both axes, so a band two pixels wide takes columns 4 and 5 on
    // the left.
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x) img.at(x, y) = {10, 20, 30, 255};
    const Bitmap band = inner_outline(img, 2);
    EXPECT_EQ(band.at(4, 10).a, 255);   // on the edge
    EXPECT_EQ(band.at(5, 10).a, 255);   // inside the band
    EXPECT_EQ(band.at(10, 10).a, 0);    // the middle stays clear
    EXPECT_EQ(band.at(2, 10).a, 0);     // nothing outside the shape
    // The band is white whatever the colour of the picture beneath it.
    EXPECT_EQ(band.at(10, 4), (Rgba8{255, 255, 255, 255}));
    EXPECT_TRUE(inner_outline(img, 0).pixels == Bitmap(20, 20).pixels);
}

// The part a cover hides must be opaque everywhere: one pixel short of 255 breaks it.
TEST(OpaqueArea, LargestRectangleOfFullyOpaquePixels) {
    struct Case {
        const char* name;
        std::vector<const char*> rows;  // '#' opaque, '+' almost, '.' clear
        // The far edges are exclusive: {0, 0, 3, 2} covers three columns and two rows.
        Pixel_Rect expected;
    };
    // In the L the bottom arm wins with 8 pixels against 4 for the full-height column. With a
    // hole, the two full rows give 10 against 8 for the left columns. Where two halves tie, the
    // left one is expected.
    const std::vector<Case> cases{
        {"all opaque", {"###", "###"}, {0, 0, 3, 2}},
        {"nothing opaque", {"...", "..."}, {}},
        {"an L keeps its bigger arm", {"#...", "#...", "####", "####"}, {0, 2, 4, 4}},
        {"almost opaque does not count", {"##+##", "##+##"}, {0, 0, 2, 2}},
        {"a hole in the middle", {"#####", "##.##", "#####", "#####"}, {0, 2, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row sets the width, so the rows of a case must be equally long.
        Bitmap b(static_cast<int>(std::string(c.rows[0]).size()), static_cast<int>(c.rows.size()));
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const char k = c.rows[static_cast<size_t>(y)][x];
                b.at(x, y).a = k == '#' ? 255 : k == '+' ? 254 : 0;
            }
        EXPECT_EQ(largest_opaque_rect(b), c.expected);
    }
    EXPECT_TRUE(largest_opaque_rect(Bitmap{}).empty());
}

// Against every rectangle tried on pictures of bars, steps and holes, where equal
// neighbouring bars are common.
TEST(OpaqueArea, FindsTheLargestOfEveryRectangle) {
    uint32_t seed = 7;
    // A fixed seed repeats the same number sequence in each run. The callers shift down the high
    // bits, as the low bits of such a generator repeat after short periods.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int picture = 0; picture < 200; ++picture) {
        // The shifts leave 0 to 15 and 0 to 7, so pictures are 1 to 16 wide and 1 to 8 high, small
        // enough to try every rectangle.
        Bitmap b(1 + static_cast<int>(next() >> 28), 1 + static_cast<int>(next() >> 29));
        // From 2 to 9, so between about half and a ninth of the pixels are clear.
        const uint32_t clear_odds = 2 + (next() >> 29);
        for (Rgba8& p : b.pixels) p.a = (next() >> 24) % clear_odds == 0 ? 0 : 255;
        long long most = 0;
        for (int y0 = 0; y0 < b.height; ++y0)
            for (int x0 = 0; x0 < b.width; ++x0)
                for (int y1 = y0 + 1; y1 <= b.height; ++y1)
                    for (int x1 = x0 + 1; x1 <= b.width; ++x1) {
                        bool opaque = true;
                        for (int y = y0; opaque && y < y1; ++y)
                            for (int x = x0; opaque && x < x1; ++x) opaque = b.at(x, y).a == 255;
                        if (opaque) most = std::max(most, Pixel_Rect{x0, y0, x1, y1}.area());
                    }
        const Pixel_Rect found = largest_opaque_rect(b);
        // Only the area is compared, since several rectangles may tie for the largest; the loop
        // below then checks that the one found is opaque throughout.
        ASSERT_EQ(found.area(), most) << "picture " << picture;
        for (int y = found.y0; y < found.y1; ++y)
            for (int x = found.x0; x < found.x1; ++x) ASSERT_EQ(b.at(x, y).a, 255) << "picture " << picture;
    }
}

}  // namespace
