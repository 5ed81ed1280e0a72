#include <gtest/gtest.h>

#include "platform/render/tiled_pixels.h"

namespace {

using platform::Bitmap;
using platform::Rgba8;
using platform::Tiled_Pixels;

void expect_same(const Bitmap& image, const Tiled_Pixels& tiles) {
    ASSERT_EQ(tiles.width(), image.width);
    ASSERT_EQ(tiles.height(), image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ASSERT_EQ(tiles.at(x, y), image.at(x, y)) << x << "," << y;
}

// Kept as tiles, a picture reads back pixel for pixel, its ragged right and bottom
// edges too, and a see-through pixel that still has a colour is kept as it is.
TEST(TiledPixels, ReadsBackEveryPixel) {
    Bitmap sparse(203, 101);
    const Rgba8 marks[] = {{255, 0, 0, 255}, {10, 20, 30, 1}, {1, 2, 3, 128}};
    const struct {
        int x, y;
    } at[] = {{0, 0}, {202, 100}, {202, 0}, {0, 100}, {7, 7}, {8, 8}, {100, 50}, {199, 97}};
    for (size_t i = 0; i < std::size(at); ++i) sparse.at(at[i].x, at[i].y) = marks[i % std::size(marks)];
    sparse.at(50, 50) = {200, 200, 200, 0};  // no alpha: drawn as nothing either way
    const Tiled_Pixels tiles(sparse);
    for (const auto& p : at) EXPECT_EQ(tiles.at(p.x, p.y), sparse.at(p.x, p.y));
    EXPECT_EQ(tiles.at(50, 50).a, 0);

    Bitmap dense(37, 19);
    for (int y = 0; y < dense.height; ++y)
        for (int x = 0; x < dense.width; ++x)
            dense.at(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13), 9, static_cast<uint8_t>(1 + x + y)};
    expect_same(dense, Tiled_Pixels(dense));
}

// What the tiles save: a starry picture holds a small part of its whole size.
TEST(TiledPixels, ClearStretchesHoldNothing) {
    Bitmap stars(1024, 1024);
    for (int i = 0; i < 900; ++i) stars.at(i * 37 % 1024, i * 101 % 1024) = {255, 255, 255, 200};
    const Tiled_Pixels tiles(stars);
    expect_same(stars, tiles);
    const size_t whole = stars.pixels.size() * sizeof(Rgba8);
    EXPECT_LT(tiles.bytes(), whole / 10);
    EXPECT_LT(Tiled_Pixels(Bitmap(1024, 1024)).bytes(), whole / 60) << "a clear picture keeps only its index";
    EXPECT_TRUE(Tiled_Pixels(Bitmap{}).empty());
}

}  // namespace
