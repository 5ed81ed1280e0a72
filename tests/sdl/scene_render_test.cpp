#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "art/ship_art.h"
#include "core/Draw_Layers.h"
#include "game/Ship_View.h"
#include "offscreen_fixture.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/canvas.h"
#include "ui/Ui_Build.h"

using namespace platform;
using offscreen::background;

namespace {

constexpr Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255}, green{0, 255, 0, 255};

// 2 x 2 world units: left half one colour, right half the other.
Bitmap halves(Rgba8 left, Rgba8 right) {
    // 100 pixels at 50 to the unit make 2 units, or 40 window pixels: centred, the sprite covers
    // columns 80 to 120 and the colours meet at 100.
    Bitmap b(100, 100);
    b.pixels_per_unit = 50;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) b.at(x, y) = x < 50 ? left : right;
    return b;
}

class SceneRender : public offscreen::Offscreen_Test {
protected:
    // The key names both the object and the sprite. The colours are captured by value, so the
    // bitmap can be built after this call has returned.
    Sprite_Renderer& sprite(Scene& s, Rgba8 left, Rgba8 right, const char* key) {
        return s.create(key).add<Sprite_Renderer>(s.engine().sprites().add(key, [=] { return halves(left, right); }));
    }
};

// Left and right of the centre, and a corner, for each way of drawing a sprite.
TEST_F(SceneRender, SpriteDrawingThroughTheCamera) {
    // setup changes a sprite that is red on the left and blue on the right; left and right are the
    // colours then expected on either side of the window's centre.
    struct Case {
        const char* name;
        std::function<void(Scene&, Sprite_Renderer&)> setup;
        Rgba8 left, right;
    };
    // Moved by one unit, for example, the sprite covers columns 100 to 140, so 90 shows the
    // background and 110 the red half. The tint turns red into black because its red factor is 0,
    // while blue passes unchanged.
    const std::vector<Case> cases{
        {"plain", [](Scene&, Sprite_Renderer&) {}, red, blue},
        {"flip_x", [](Scene&, Sprite_Renderer& r) { r.flip_x = true; }, blue, red},
        {"mirrored by scale", [](Scene&, Sprite_Renderer& r) { r.object().local_scale = {-1, 1}; }, blue, red},
        {"texture offset wraps", [](Scene&, Sprite_Renderer& r) { r.main_tex_offset = {0.5f, 0}; }, blue, red},
        {"tint multiplies", [](Scene&, Sprite_Renderer& r) { r.color = {0, 1, 1, 1}; }, Rgba8{0, 0, 0, 255}, blue},
        {"disabled", [](Scene&, Sprite_Renderer& r) { r.enabled = false; }, background, background},
        {"moved by the object", [](Scene&, Sprite_Renderer& r) { r.object().local_position = {1, 0, 0}; }, background, red},
        {"inside a mask on the left",
         [](Scene& s, Sprite_Renderer& r) {
             auto& m = s.create("mask").add<Sprite_Mask>();
             // Five units wide around -2.5, the mask reaches from -5 to 0, the left half of the
             // window, and its edge falls where the two colours meet.
             m.object().local_position = {-2.5f, 0, 0};
             m.size = {5, 10};
             r.mask = m.handle_as<Sprite_Mask>();
             r.mask_interaction = Mask_Interaction::visible_inside_mask;
         },
         red, background},
        {"outside the same mask",
         [](Scene& s, Sprite_Renderer& r) {
             auto& m = s.create("mask").add<Sprite_Mask>();
             m.object().local_position = {-2.5f, 0, 0};
             m.size = {5, 10};
             r.mask = m.handle_as<Sprite_Mask>();
             r.mask_interaction = Mask_Interaction::visible_outside_mask;
         },
         background, blue},
        {"inside a mask that is missing", [](Scene&, Sprite_Renderer& r) { r.mask_interaction = Mask_Interaction::visible_inside_mask; },
         background, background},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render([&](Scene& s) { c.setup(s, sprite(s, red, blue, "halves")); });
        // Columns 90 and 110 are the middles of the two halves, well away from any edge.
        EXPECT_EQ(pixel(90, 100), c.left);
        EXPECT_EQ(pixel(110, 100), c.right);
        // This corner lies outside the sprite but inside the mask's area, so it also shows that a
        // mask draws nothing itself.
        EXPECT_EQ(pixel(5, 5), background);
    }
}

TEST_F(SceneRender, DrawOrderDecidesWhatLiesOnTop) {
    render([&](Scene& s) {
        auto& front = sprite(s, green, green, "green");
        front.order_in_layer = 2;
        sprite(s, red, red, "red").order_in_layer = 1;  // made later, lower order
        auto& room = sprite(s, white, white, "white");
        room.sorting_layer = draw_layer::Background;  // a lower layer beats any order
        room.order_in_layer = 99;
    });
    // White was made last and has the highest order, so going by creation or by order_in_layer
    // alone would put it on top.
    EXPECT_EQ(pixel(100, 100), green);
}

// A big opaque sprite hides what is drawn before it; whatever it leaves open, its
// see-through corner included, still shows the turned sprite behind it.
TEST_F(SceneRender, WhatTheCoverLeavesOpenStillShowsWhatIsBehind) {
    render([&](Scene& s) {
        auto& sky = s.create("sky");
        sky.local_rotation = 30;
        // 16 units across, the sky reaches 8 from the centre, while the view's corners are about
        // 7.07 away, so it fills the window at any angle.
        sky.local_scale = {8, 8};
        sky.add<Sprite_Renderer>(s.engine().sprites().add("sky", [] { return halves(red, red); })).sorting_layer =
            draw_layer::Background;
        // Lies wholly under the hull's opaque part, so green must not show at the centre.
        s.create("hidden").add<Sprite_Renderer>(s.engine().sprites().add("hidden", [] { return halves(green, green); }))
            .sorting_layer = draw_layer::Background;
        // The hull covers pixels 40 to 160 both ways. Its see-through corner is 60 of 300 bitmap
        // pixels, or 24 in the window, so it spans 40 to 64 at the top left and holds the point
        // (50, 50).
        auto& hull = s.create("hull").add<Sprite_Renderer>(s.engine().sprites().add("hull", [] {
            Bitmap b(300, 300);  // 6 x 6 units, 120 pixels across
            b.pixels_per_unit = 50;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 300; ++x) b.at(x, y) = x < 60 && y < 60 ? Rgba8{} : blue;
            return b;
        }));
        hull.sorting_layer = draw_layer::Ship;
    });
    EXPECT_EQ(pixel(100, 100), blue);
    EXPECT_EQ(pixel(150, 150), blue);
    EXPECT_EQ(pixel(50, 50), red);  // the see-through corner
    // This point and the two after it lie beyond the hull's edges, where the sky must still be
    // drawn.
    EXPECT_EQ(pixel(20, 100), red);
    EXPECT_EQ(pixel(100, 180), red);
    EXPECT_EQ(pixel(180, 20), red);
}

// Adds its step to the object's rotation on each update; at the default of 0 the object stays
// still until a test sets a speed.
struct Turner : Behaviour {
    float degrees_per_frame = 0;
    void update() override { object().local_rotation += degrees_per_frame; }
};

// An uncovered back layer is kept as a picture while it turns by less than half a
// pixel, and drawn anew once it has turned further.
TEST_F(SceneRender, TurningBackdropIsRedrawnOnceItHasMoved) {
    // Filled in while the scene is built and used between later frames, which works because that
    // scene stays loaded.
    Turner* turner = nullptr;
    render([&](Scene& s) {
        auto& sky = s.create("sky");
        sky.local_scale = {6, 6};
        sky.add<Sprite_Renderer>(s.engine().sprites().add("sky", [] { return halves(red, blue); })).sorting_layer =
            draw_layer::Background;
        turner = &sky.add<Turner>();
        // Only about 8 pixels wide at the centre, so it leaves most of the sky uncovered and clear
        // of the points checked at the end.
        sprite(s, green, green, "small").object().local_scale = {0.2f, 0.2f};
    });
    // A copy, because the next read_pixels overwrites rgba.
    const std::vector<uint8_t> first = rgba;
    // 0.05 degrees is about 0.00087 radians; at a corner, some 141 pixels from the centre, that
    // moves the picture by about 0.12 pixels.
    turner->degrees_per_frame = 0.05f;  // under half a pixel at the corners of the view
    app.run_frames(1);
    ASSERT_TRUE(app.read_pixels(rgba, width, height));
    EXPECT_EQ(rgba, first);
    EXPECT_EQ(pixel(100, 100), green) << "what lies in front is drawn every frame";

    turner->degrees_per_frame = 90;
    app.run_frames(1);
    ASSERT_TRUE(app.read_pixels(rgba, width, height));
    EXPECT_EQ(pixel(100, 180), red) << "turned a quarter anticlockwise: the left half is now below";
    EXPECT_EQ(pixel(100, 20), blue);
}

TEST_F(SceneRender, OutlineLiesAlongTheInsideOfTheEdge) {
    render([&](Scene& s) {
        auto& r = sprite(s, blue, blue, "blue");
        r.inner_outline_thickness = 1;
        r.outline_color = {1, 1, 0, 1};
    });
    // The sprite begins at column 80, so an outline drawn outwards would colour column 78 and
    // leave this one blue.
    EXPECT_EQ(pixel(80, 100), (Rgba8{255, 255, 0, 255}));  // the sprite's left edge
    EXPECT_EQ(pixel(100, 100), blue);
    EXPECT_EQ(pixel(78, 100), background);
}

TEST_F(SceneRender, ScreenshotsAreStablePngFiles) {
    render([&](Scene& s) { sprite(s, red, blue, "halves"); });
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("starcats_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(app.save_screenshot((dir / "a.png").string()));
    // Nothing in the scene moves, so another frame must give a file that is the same byte for
    // byte.
    app.run_frames(1);
    ASSERT_TRUE(app.save_screenshot((dir / "b.png").string()));
    const std::string a = read(dir / "a.png");
    // The eight bytes every PNG file starts with.
    EXPECT_EQ(a.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(a, read(dir / "b.png"));
    // The folder does not exist, and the failure has to come back as false.
    EXPECT_FALSE(app.save_screenshot((dir / "missing" / "c.png").string()));
    std::filesystem::remove_all(dir);
}

struct Load_Scene : Behaviour {
    void update() override { scene().engine().load_scene("Next"); }
};

// A scene loaded at the end of a step is drawn in that same frame, through its
// own camera, fitted to this window (not the default 1280 x 720).
TEST_F(SceneRender, SceneLoadedDuringAFrameIsDrawnFittedToTheWindow) {
    // Registered before render, because the loader already asks for it during the one frame that
    // render runs.
    engine.register_scene("Next", [](Scene& s) {
        auto& cam = s.create("Main Camera").add<Camera>();
        cam.background = {0, 0, 0, 1};
        auto& r = s.create("marker").add<Sprite_Renderer>(s.engine().sprites().add("marker", [] { return halves(green, green); }));
        r.object().local_position = {4, 0, 0};  // 80 pixels right of the centre
    });
    render([](Scene& s) { s.create("loader").add<Load_Scene>(); });
    // Black is the new scene's background; the first scene's camera would have left grey at the
    // centre.
    EXPECT_EQ(engine.scene().name(), "Next");
    EXPECT_EQ(pixel(180, 100), green);
    EXPECT_EQ(pixel(100, 100), (Rgba8{0, 0, 0, 255}));
}

// Counts down once per update and asks to quit on the one that reaches 0, the third by default.
struct Quit_After : Behaviour {
    int frames = 3;
    void update() override {
        if (--frames == 0) scene().engine().quit();
    }
};

TEST_F(SceneRender, LoopRunsUntilTheGameQuits) {
    // Zero frames load the scene without running it, which leaves the whole countdown to
    // app.run().
    render([](Scene& s) { s.create("quitter").add<Quit_After>(); }, 0);
    app.run();
    EXPECT_TRUE(engine.quit_requested());
    // Exactly 0 means the loop stopped in time: one more update after the request would leave -1.
    EXPECT_EQ(engine.scene().find<Quit_After>()->frames, 0);
}

}  // namespace

// The turning sky composed on our side against the same layers drawn one by one by
// the renderer: a picture with an outline far off in the back layer makes the
// drawer hand the layers to the renderer. Rounding differs a little at every blend,
// and a nearest texel can fall either side of a star's edge, so at most 2 % of the
// pixels may differ by more than 5 % of full scale, and the mean by 3 levels of 255.
// Over the title's open sky, and around the hull, where only the strips it leaves
// open are composed.
TEST_F(SceneRender, ComposedSkyMatchesTheLayersDrawnOneByOne) {
    for (const bool hull : {false, true}) {
        SCOPED_TRACE(hull ? "around the hull" : "the open sky");
        const auto sky = [hull](bool composed) {
            return [composed, hull](Scene& s) {
                build_sky_view(s);
                for (Game_Object* layer : s.find_object("BackGround")->children()) layer->local_rotation += 23;
                if (hull) {
                    auto& ship = s.create("Ship");
                    ship.local_scale = {0.1f, 0.1f};
                    ship.add<Sprite_Renderer>(art::ship_sprite(s.engine().sprites(), art::default_ship_layout()))
                        .sorting_layer = draw_layer::Ship;
                }
                if (composed) return;
                auto& far = s.create("far away");
                far.local_position = {100, 100, 0};
                auto& outlined =
                    far.add<Sprite_Renderer>(s.engine().sprites().add("outlined", [] { return halves(red, red); }));
                outlined.inner_outline_thickness = 1;
                outlined.sorting_layer = draw_layer::Background;
                outlined.order_in_layer = -1;
            };
        };
        render(sky(true));
        const std::vector<uint8_t> composed = rgba;
        render(sky(false));
        ASSERT_EQ(composed.size(), rgba.size());
        size_t far_off = 0;
        double total = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            int worst = 0;
            for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(composed[i + c] - rgba[i + c]));
            far_off += worst > 13 ? 1 : 0;
            total += worst;
        }
        const double pixels = static_cast<double>(rgba.size() / 4);
        EXPECT_LE(static_cast<double>(far_off) / pixels, 0.02);
        EXPECT_LE(total / pixels, 3.0) << "mean of the largest channel difference, about 1 % of full scale";
        EXPECT_NE(composed, std::vector<uint8_t>(composed.size(), 0));
    }
}

// The title's dimming box over the whole window, laid in the composed sky, against
// the same box drawn by the widgets over the sky (an empty label drawn first keeps
// it there): the same pixels exactly, for faint and strong, dark and light veils.
TEST_F(SceneRender, AVeilLaidInTheComposedSkyIsTheBoxTheWidgetsWouldDraw) {
    const Color veils[] = {{0.02f, 0.03f, 0.08f, 0.35f}, {1, 1, 1, 0.5f}, {0.9f, 0.1f, 0.4f, 0.9f}, {0, 0, 0, 1}};
    for (const Color veil : veils) {
        SCOPED_TRACE(veil.a);
        const auto sky = [veil](bool leading) {
            return [veil, leading](Scene& s) {
                build_sky_view(s);
                for (Game_Object* layer : s.find_object("BackGround")->children()) layer->local_rotation += 23;
                auto& root = s.create("Canvas");
                root.add<Canvas>();
                if (!leading) ui_label(root, "Nothing", ui_fill, "", 20, {1, 1, 1, 1});
                ui_box(root, "Veil", ui_fill, veil);
            };
        };
        render(sky(true));
        const std::vector<uint8_t> laid = rgba;
        render(sky(false));
        EXPECT_TRUE(laid == rgba);
        EXPECT_NE(laid, std::vector<uint8_t>(laid.size(), 0));
    }
}

// Shows its object at one scale a frame, then stays at the last.
struct Rescaler : Behaviour {
    std::vector<float> scales;
    size_t frame = 0;
    void update() override {
        const float k = scales[std::min(frame++, scales.size() - 1)];
        object().local_scale = {k, k};
    }
};

// A picture drawn smaller than painted is kept at its drawn size, mirrored and
// tinted as drawn, and copied plainly from its second frame in that look; one that
// has been kept at several sizes already (a squashing cat) is scaled by the renderer
// on every copy. The two must look alike: the same texels at the same pixels, in
// the same colour, blended the same but for rounding (at most 8 levels of 255 on a
// see-through edge). A checked pattern shows a texel off by one, a soft edge a copy
// left unblended, the tint's 20% and more a copy that lost it.
TEST_F(SceneRender, PictureKeptAtItsDrawnSizeLooksAsTheRendererScalesIt) {
    struct Case {
        const char* name;
        Color color;
        bool flip_x, flip_y;
    };
    const Case cases[] = {
        {"tinted, see-through", {1, 0.8f, 0.9f, 0.85f}, false, false},
        {"tinted, opaque", {0.3f, 1, 0.6f, 1}, false, false},
        {"mirrored", {1, 1, 1, 1}, true, false},
        {"mirrored both ways, tinted", {0.7f, 0.5f, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = [&c](std::vector<float> scales) {
            return [&c, scales](Scene& s) {
                const Sprite_Id picture = s.engine().sprites().add("checked", [] {
                    Bitmap b(90, 90);
                    b.pixels_per_unit = 37;  // about 48.6 pixels on screen
                    for (int y = 0; y < 90; ++y)
                        for (int x = 0; x < 90; ++x) {
                            const float d = std::hypot(x - 44.5f, y - 30.5f) / 45;
                            const auto alpha = static_cast<uint8_t>(std::clamp(1 - d, 0.0f, 1.0f) * 255);
                            b.at(x, y) = (x / 3 + y / 2) % 2 ? Rgba8{250, 200, 40, alpha} : Rgba8{30, 90, 220, alpha};
                        }
                    return b;
                });
                s.create("back").add<Sprite_Renderer>(s.engine().sprites().add("back", [] { return halves(red, blue); }))
                    .sorting_layer = draw_layer::Background;
                auto& o = s.create("picture");
                o.local_position = {-0.27f, 0.31f, 0};
                auto& r = o.add<Sprite_Renderer>(picture);
                r.color = c.color;
                r.flip_x = c.flip_x, r.flip_y = c.flip_y;
                r.sorting_layer = draw_layer::Item;  // not the back layer, which is composed
                o.add<Rescaler>().scales = scales;
            };
        };
        render(view({1}), 2);  // kept from the second frame in a look
        const std::vector<uint8_t> kept = rgba;
        render(view({0.5f, 0.5f, 0.6f, 0.6f, 0.7f, 0.7f, 1}), 8);
        ASSERT_EQ(kept.size(), rgba.size());
        int worst = 0;
        size_t shown = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            for (size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(kept[i + k] - rgba[i + k]));
            shown += kept[i] != background.r ? 1 : 0;
        }
        EXPECT_LE(worst, 8);
        EXPECT_GT(shown, 1000u) << "the picture is drawn";
    }
}
