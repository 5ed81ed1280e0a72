#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "art/backdrop_art.h"
#include "art/item_art.h"
#include "art/palette.h"
#include "art/room_art.h"
#include "art/room_idle_art.h"
#include "art/ship_art.h"
#include "art/ui_art.h"

using namespace art;
using platform::Bitmap;

namespace {

int opaque_pixels(const Bitmap& b) {
    int n = 0;
    for (const auto& p : b.pixels) n += p.a > 200;
    return n;
}

TEST(ItemIcons, EveryKindHasItsOwnReadableIcon) {
    std::vector<Bitmap> icons;
    for (int k = 1; k < Material_type_count; ++k) {
        SCOPED_TRACE(k);
        const Bitmap icon = paint_item_icon(static_cast<Material_type>(k));
        ASSERT_EQ(icon.width, item_icon_pixels);
        // Solid enough to read, with clear space around.
        EXPECT_GT(opaque_pixels(icon), item_icon_pixels * item_icon_pixels / 6);
        EXPECT_EQ(icon.at(0, 0).a, 0);
        for (const Bitmap& other : icons) EXPECT_NE(icon.pixels, other.pixels);
        icons.push_back(icon);
    }
    EXPECT_TRUE(paint_item_icon(Material_type::Null).empty());
    EXPECT_TRUE(paint_item_icon(static_cast<Material_type>(99)).empty());
}

TEST(ItemIcons, RegisteredOnceAndPaintedLazily) {
    platform::Sprite_Registry sprites;
    const auto id = item_icon(sprites, Material_type::电池);
    EXPECT_EQ(item_icon(sprites, Material_type::电池), id);
    EXPECT_NE(item_icon(sprites, Material_type::卵), id);
    EXPECT_EQ(item_icon(sprites, Material_type::Null), platform::no_sprite);
    EXPECT_FALSE(sprites.generated(id));
    EXPECT_EQ(sprites.image(id)->pixels, paint_item_icon(Material_type::电池).pixels);
}

// The same input paints the same bytes, so screenshots compare exactly.
TEST(Pictures, PaintingIsDeterministic) {
    const auto layout = default_ship_layout();
    EXPECT_EQ(paint_ship(layout).pixels, paint_ship(layout).pixels);
    EXPECT_EQ(paint_backdrop_layer(Backdrop_Layer::Sky_2).pixels, paint_backdrop_layer(Backdrop_Layer::Sky_2).pixels);
    EXPECT_NE(paint_backdrop_layer(Backdrop_Layer::Sky_2, 1).pixels, paint_backdrop_layer(Backdrop_Layer::Sky_2, 2).pixels);
    EXPECT_EQ(paint_item_icon(Material_type::基因卵).pixels, paint_item_icon(Material_type::基因卵).pixels);
}

// A painter thread paints the same picture the drawing thread would on first use:
// the hull (itself painted in bands on a few threads), a room and an icon.
TEST(Pictures, PaintedAheadIsTheSameAsPaintedOnFirstUse) {
    platform::Sprite_Registry ahead, on_use;
    const auto register_all = [](platform::Sprite_Registry& sprites) {
        return std::vector<platform::Sprite_Id>{ship_sprite(sprites, default_ship_layout()),
                                                room_furniture(sprites, Room_name::仓库),
                                                item_icon(sprites, Material_type::电池)};
    };
    const std::vector<platform::Sprite_Id> ids = register_all(ahead);
    ASSERT_EQ(register_all(on_use), ids);
    ahead.allow_painting_ahead(true);
    ahead.paint_ahead(ids);
    const auto all_painted = [&] { return std::all_of(ids.begin(), ids.end(), [&](auto id) { return ahead.generated(id); }); };
    for (int i = 0; i < 1000 && !all_painted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(all_painted());
    for (const platform::Sprite_Id id : ids) {
        SCOPED_TRACE(ahead.key(id));
        const Bitmap* a = ahead.image(id);
        const Bitmap* b = on_use.image(id);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->width, b->width);
        EXPECT_EQ(a->height, b->height);
        EXPECT_EQ(a->pivot, b->pivot);
        EXPECT_EQ(a->pixels_per_unit, b->pixels_per_unit);
        EXPECT_TRUE(a->pixels == b->pixels);
    }
}

// The pixel of a picture at a world point of its object, through its pivot.
platform::Rgba8 world_pixel(const Bitmap& b, float wx, float wy) {
    const int x = static_cast<int>(b.pivot.x * b.width + wx * b.pixels_per_unit);
    const int y = static_cast<int>((1 - b.pivot.y) * b.height - wy * b.pixels_per_unit);
    return b.at(x, y);
}

// World points of the layout land where the picture shows them.
// Every kind with behaviour moves when idle: its frames are drawn and differ.
TEST(RoomIdleArt, EveryKindHasFramesThatChange) {
    for (const Room_name kind : {Room_name::资源转换, Room_name::实验室, Room_name::训练室, Room_name::指挥室,
                                 Room_name::休息室, Room_name::孵化室, Room_name::仓库, Room_name::自动生产}) {
        SCOPED_TRACE(enum_name(kind));
        const Bitmap first = paint_room_idle(kind, 0);
        EXPECT_EQ(first.width, room_furniture_width);
        EXPECT_EQ(first.height, room_furniture_height);
        bool changes = false;
        for (int f = 0; f < room_idle_frames; ++f) {
            const Bitmap frame = paint_room_idle(kind, f);
            EXPECT_GT(std::count_if(frame.pixels.begin(), frame.pixels.end(), [](const auto& p) { return p.a > 0; }), 50)
                << "frame " << f;
            changes = changes || frame.pixels != first.pixels;
        }
        EXPECT_TRUE(changes);
    }
}

TEST(ShipArt, FollowsItsLayout) {
    auto layout = default_ship_layout();
    ASSERT_EQ(layout.bays.size(), 9u);
    const Bitmap ship = paint_ship(layout);
    const auto at = [&](float wx, float wy) { return world_pixel(ship, wx, wy); };
    const Ship_Bay& bay = layout.bays[2];
    const float mid = (bay.left + bay.right) / 2;
    // The walking edge of a floor is the pale floor colour; the wall above it is darker.
    const auto floor = at(mid, layout.deck_floor(bay.deck) - 0.03f);
    EXPECT_GT(floor.r, 180);
    const auto wall = at(mid + 0.6f, layout.deck_floor(bay.deck) + 1.2f);
    EXPECT_LT(wall.r, 140);
    EXPECT_EQ(wall.a, 255);
    EXPECT_EQ(at(layout.interior_left - 2.5f, layout.deck_2_floor + layout.deck_height + 1.2f).a, 0);

    // Moving the wall between two bays moves its bulkhead.
    const float post = bay.right, height = layout.deck_floor(bay.deck) + 1.5f;
    const auto pillar = at(post, height);
    layout.bays[2].right = layout.bays[3].left = post - 0.5f;
    const Bitmap moved = paint_ship(layout);
    EXPECT_EQ(world_pixel(moved, post - 0.5f, height), pillar);
    EXPECT_NE(world_pixel(moved, post, height), pillar);
}

TEST(BackdropArt, LayersAreTransparentSquaresCoveringTheTurningView) {
    for (auto layer : {Backdrop_Layer::Sky_1, Backdrop_Layer::Sky_2, Backdrop_Layer::Sky_3, Backdrop_Layer::start_1,
                       Backdrop_Layer::start_2}) {
        const Bitmap b = paint_backdrop_layer(layer);
        EXPECT_EQ(b.width, b.height);
        EXPECT_NEAR(b.world_size().x, backdrop_side, 1e-3f);
        EXPECT_EQ(b.at(0, 0).a, 0);  // corners fade out, so turning never shows an edge
        int seen = 0;
        for (const auto& p : b.pixels) seen += p.a > 0;
        EXPECT_GT(seen, 0);
    }
}

TEST(UiArt, FramesAreNineSliceFriendly) {
    for (auto f : {Ui_Frame::panel, Ui_Frame::button, Ui_Frame::button_pressed, Ui_Frame::button_disabled, Ui_Frame::slot,
                   Ui_Frame::bar_back, Ui_Frame::bar_fill, Ui_Frame::top_bar}) {
        const Bitmap b = paint_ui_frame(f);
        SCOPED_TRACE(static_cast<int>(f));
        ASSERT_GT(b.border.left, 0);
        EXPECT_LT(b.border.left + b.border.right, b.width);
        // The middle row between the borders is one colour across: it stretches cleanly.
        const int y = b.height / 2;
        for (int x = b.border.left; x < b.width - b.border.right; ++x) EXPECT_EQ(b.at(x, y), b.at(b.width / 2, y));
    }
    for (auto i : {Ui_Icon::close, Ui_Icon::speed_1, Ui_Icon::speed_2, Ui_Icon::level_up}) EXPECT_GT(opaque_pixels(paint_ui_icon(i)), 300);
}

}  // namespace
