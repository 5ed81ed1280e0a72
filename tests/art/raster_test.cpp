#include <gtest/gtest.h>

#include "art/motifs.h"
#include "art/raster.h"

using namespace art;

namespace {

TEST(Shape, SignedDistances) {
    struct Case {
        const char* name;
        Shape shape;
        Vec2 at;
        float distance;
    };
    // Distances are negative inside, zero on the edge and positive outside. The rounded corner has
    // its arc centre at (4, 4), so the square's corner lies 4√2 - 4, about 1.66, outside. In the
    // intersection, (2, 5) is 2 inside one box and 3 outside the other, and the larger value wins:
    // 3. The turned box ends up spanning x -1 to 1 and y 0 to 10, which also fixes the direction
    // of a positive angle.
    const Case cases[] = {
        {"circle centre", Shape::circle({10, 10}, 5), {10, 10}, -5},
        {"circle outside", Shape::circle({10, 10}, 5), {20, 10}, 5},
        {"box edge", Shape::box({0, 0}, {10, 4}), {5, 0}, 0},
        {"box inside", Shape::box({0, 0}, {10, 4}), {5, 1}, -1},
        {"rounded box corner", Shape::box({0, 0}, {10, 10}, 4), {0, 0}, 4 * std::sqrt(2.0f) - 4},
        {"capsule side", Shape::capsule({0, 0}, {10, 0}, 2), {5, 5}, 3},
        {"capsule end", Shape::capsule({0, 0}, {10, 0}, 2), {13, 0}, 1},
        {"triangle inside", Shape::polygon({{0, 0}, {10, 0}, {0, 10}}), {1, 1}, -1},
        {"triangle outside", Shape::polygon({{0, 0}, {10, 0}, {0, 10}}), {-3, 5}, 3},
        {"union", Shape::circle({0, 0}, 1) | Shape::circle({10, 0}, 1), {10, 0}, -1},
        {"intersection", Shape::box({0, 0}, {10, 10}) & Shape::box({5, 0}, {15, 10}), {2, 5}, 3},
        {"difference", Shape::box({0, 0}, {10, 10}) - Shape::circle({5, 5}, 2), {5, 5}, 2},
        {"grown", Shape::circle({0, 0}, 2).grown(1), {4, 0}, 1},
        {"turned", Shape::box({0, -1}, {10, 1}).rotated(90, {0, 0}), {0, 5}, -1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.shape.distance(c.at), c.distance, 1e-3f) << c.name;
}

// A union passes over parts whose boxes lie farther than what it has measured, and
// a band measures its shape once: neither may change a distance anywhere.
TEST(Shape, ShortcutsKeepEveryDistance) {
    const Shape parts[] = {Shape::circle({10, 10}, 6), Shape::ellipse({60, 20}, {30, 8}),
                           Shape::polygon({{20, 50}, {40, 80}, {5, 70}}), Shape::capsule({70, 60}, {90, 90}, 4),
                           Shape::box({40, 30}, {50, 45}, 2).rotated(30, {45, 37}), Shape::circle({50, 50}, 5).grown(-2)};
    Shape all = parts[0];
    for (size_t i = 1; i < std::size(parts); ++i) all = all | parts[i];
    const Shape band = all.band(4), difference = all.grown(2) - all.grown(-2);
    for (float y = -10; y < 110; y += 1.7f)
        for (float x = -10; x < 110; x += 1.3f) {
            float nearest = 1e9f;
            for (const Shape& part : parts) nearest = std::min(nearest, part.distance({x, y}));
            ASSERT_EQ(all.distance({x, y}), nearest) << x << ", " << y;
            ASSERT_EQ(band.distance({x, y}), difference.distance({x, y})) << x << ", " << y;
        }
}

// Edges are anti-aliased: half-covered pixels blend, full ones take the colour.
TEST(Raster, FillsWithCoverageAndOutlinesInk) {
    Raster r(40, 40);
    r.outlined(Shape::circle({20, 20}, 15), palette::yellow, 3);
    const platform::Bitmap img = r.image();
    EXPECT_EQ(img.at(20, 20), (platform::Rgba8{255, 210, 94, 255}));  // the fill
    EXPECT_EQ(img.at(20, 6).a, 255);                                   // inside the 3 px rim
    EXPECT_EQ(img.at(20, 6).r, 26);                                    // ink
    EXPECT_EQ(img.at(1, 1).a, 0);
    // The edge pixel column at the circle's rim is partly covered.
    const int edge_alpha = img.at(20, 4).a + img.at(20, 5).a;
    EXPECT_GT(edge_alpha, 0);
    EXPECT_LT(img.at(20, 4).a, 255);
}

TEST(Raster, LayersBlendOverOrAdd) {
    Raster r(4, 4);
    r.fill(Shape::box({0, 0}, {4, 4}), Color{0.5f, 0, 0, 1});
    r.fill(Shape::box({0, 0}, {2, 4}), Color{0.25f, 0, 0, 1}, Blend::add);
    // Half-transparent blue over opaque red keeps half of each: red 0.5 becomes 0.25, blue reaches
    // 0.5 and alpha stays 1.
    r.fill(Shape::box({2, 0}, {4, 4}), Color{0, 0, 1, 0.5f});
    EXPECT_NEAR(r.pixel(0, 0).r, 0.75f, 1e-5f);
    EXPECT_NEAR(r.pixel(3, 0).r, 0.25f, 1e-5f);
    EXPECT_NEAR(r.pixel(3, 0).b, 0.5f, 1e-5f);
    EXPECT_NEAR(r.pixel(3, 0).a, 1, 1e-5f);
}

// Big enough to be painted in bands by several threads: a seam, a lost or twice-painted
// row, or a race would break the mirror symmetry of centred shapes or the repeat.
TEST(Raster, BandsAndPaintersLeaveNoSeams) {
    const auto paint = [] {
        Raster r(600, 600);
        r.fill(Shape::circle({300, 300}, 250), Color{0.2f, 0.4f, 0.9f, 0.6f});
        r.fill(Shape::box({100, 283}, {500, 317}, 6), Color{0.5f, 0.2f, 0.1f, 0.5f}, Blend::add);
        r.stroke(Shape::circle({300, 300}, 120), 9, Paint::radial({300, 300}, 200, Color{1, 1, 1, 1}, Color{0, 0, 0, 1}));
        return r.image();
    };
    const platform::Bitmap img = paint();
    int mismatches = 0;
    // Pixel x mirrors to 599 - x because the centre, 300, falls between pixels 299 and 300.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            if (!(img.at(x, y) == img.at(599 - x, y) && img.at(x, y) == img.at(x, 599 - y))) ++mismatches;
    EXPECT_EQ(mismatches, 0);
    // Colour is stored unmultiplied by alpha: 0.2, 0.4, 0.9 and 0.6 times 255 give 51, 102, 230
    // (229.5 rounded up) and 153.
    EXPECT_EQ(img.at(300, 60), (platform::Rgba8{51, 102, 230, 153}));  // the circle alone
    EXPECT_EQ(paint().pixels, img.pixels);
}

TEST(Paint, GradientsRunBetweenTheirEnds) {
    const Paint line = Paint::linear({0, 0}, Color{0, 0, 0, 1}, {10, 0}, Color{1, 1, 1, 1});
    // Only the position along the line counts, so y = 3 changes nothing; points beyond either end
    // take that end's colour.
    EXPECT_NEAR(line.at({5, 3}).r, 0.5f, 1e-5f);
    EXPECT_NEAR(line.at({-4, 0}).r, 0, 1e-5f);
    EXPECT_NEAR(line.at({40, 0}).r, 1, 1e-5f);
    const Paint round = Paint::radial({0, 0}, 10, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    EXPECT_NEAR(round.at({0, 5}).b, 0.5f, 1e-5f);
}

TEST(Motifs, StarsAndEggsAreClosedShapes) {
    const Shape star = star_shape({50, 50}, 40, 15, 5);
    EXPECT_LT(star.distance({50, 50}), 0);
    EXPECT_LT(star.distance({50, 12}), 0);   // the top point
    EXPECT_GT(star.distance({80, 20}), 0);   // between two points
    // The two probes mirror each other across the middle, where a plain ellipse would give equal
    // distances.
    const Shape egg = egg_shape({50, 50}, {30, 40});
    // Narrower above the middle than below it.
    EXPECT_GT(egg.distance({50 - 28, 30}), egg.distance({50 - 28, 70}));
}

}  // namespace
