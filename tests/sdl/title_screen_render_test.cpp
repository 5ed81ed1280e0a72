/*
 * Loads the title and colony scenes in a 960 x 540 offscreen window and judges them by the pixels
 * read back and by which objects are active. A test loads a scene, runs a few frames, then takes
 * pictures with frame(), changes something and measures the difference inside a widget's rect.
 * frame() also stores the picture's width, which the pixel indexing relies on, so a frame has to
 * be taken before pixels are compared or counted. Clicks travel the other way, as pointer events
 * at a widget's centre in window pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Archidata_system.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/sdl/sdl_app.h"
#include "platform/widgets/widgets.h"
#include "support/Test_Folder.h"

namespace {

using platform::Rect;

// The real title and colony scenes in an offscreen window, drawn by the real backend.
class TitleScreenRender : public ::testing::Test {
protected:
    // The data folder moves to the test's temporary folder before the scenes are registered and
    // the window opens. A failed assertion here makes gtest skip the test body.
    void SetUp() override {
        platform::set_data_dir(folder.path.string());
        register_game_scenes(engine);
        platform::sdl::Window_Options options;
        options.offscreen = true;
        options.width = 960;
        options.height = 540;
        options.font_path = STARCATS_FONT_PATH;
        options.text_folders = {std::string(STARCATS_ASSET_DIR) + "/Data"};
        ASSERT_TRUE(app.open(options));
    }
    void TearDown() override { platform::set_data_dir(""); }

    void open_title() {
        engine.load_scene_now("Main");
        app.run_frames(2);
    }
    platform::Canvas& canvas() { return *engine.scene().find<platform::Canvas>(); }
    platform::Game_Object& find(const char* name) { return *canvas().find(name); }
    // The widget's rect in window pixels.
    Rect on_screen(const char* name) {
        const Rect r = platform::rect_of(find(name));
        // Position and size both scale: at 0.5, a widget at x 200 and 100 wide covers window
        // pixels 100 to 150.
        const float s = canvas().scale();
        return {r.x * s, r.y * s, r.w * s, r.h * s};
    }
    std::vector<uint8_t> frame() {
        app.run_frames(1);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        // EXPECT, not ASSERT, because gtest's fatal assertions need a function that returns void.
        EXPECT_TRUE(app.read_pixels(rgba, w, h));
        width = w;
        return rgba;
    }
    // The share of the rect's pixels that differ clearly between two frames.
    double changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Rect& r) const {
        int differ = 0, total = 0;
        // Edges are cut to whole pixels and not clamped, so the rect must lie inside both frames.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x, ++total) {
                // Four bytes a pixel, row by row: at width 960, x 5 in row 2 starts at byte (1920
                // + 5) * 4 = 7700.
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                // Alpha is left out. One channel more than 24 apart is enough, and the break keeps
                // a pixel from counting twice.
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(a[i + c]) - int(b[i + c])) > 24) {
                        ++differ;
                        break;
                    }
            }
        // An empty rect gives 0, so a widget without area fails the "greater than" checks instead
        // of dividing by zero.
        return total ? static_cast<double>(differ) / total : 0;
    }
    void click(const char* name) {
        const platform::Vec2 at = on_screen(name).center();
        // Press and release get a frame of their own, so the engine sees the button go down before
        // it comes up.
        app.push_pointer(at, true);
        app.run_frames(1);
        app.push_pointer(at, false);
        app.run_frames(2);
    }

    Temp_Folder folder;
    Log_Capture quiet;
    platform::Engine engine;
    // Declared after the engine it is built from, so it is also destroyed before it.
    platform::sdl::Sdl_App app{engine};
    int width = 0;
};

// Each caption is drawn in real Chinese glyphs: the same number of '?' (what a font
// without them shows) looks different, and each button is drawn where it stands.
TEST_F(TitleScreenRender, ChineseCaptionsAndButtonsAreDrawn) {
    open_title();
    const std::vector<uint8_t> title = frame();
    struct Caption {
        const char* owner;
        platform::Label* label;
        size_t glyphs;
    };
    std::vector<Caption> captions;
    for (const char* button : {"Play_btn", "Clear_btn", "Exit_btn", "Dianzhang_btn"})
        captions.push_back({button, find(button).get_in_children<platform::Label>(), 0});
    captions.push_back({"Version_Txt", find("Version_Txt").get<platform::Label>(), 0});
    captions.push_back({"Subtitle", find("Subtitle").get<platform::Label>(), 0});
    for (Caption& c : captions) {
        ASSERT_TRUE(c.label) << c.owner;
        ASSERT_FALSE(c.label->text.empty()) << c.owner;
        // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are
        // skipped, so a three-byte Chinese character adds 1.
        for (unsigned char ch : c.label->text) c.glyphs += (ch & 0xc0) != 0x80;
        c.label->text = std::string(c.glyphs, '?');
    }
    const std::vector<uint8_t> fallback = frame();
    for (const Caption& c : captions) EXPECT_GT(changed(title, fallback, on_screen(c.owner)), 0.01) << c.owner;

    // Only the buttons go away between these two frames, so the difference is the buttons
    // themselves.
    for (const char* button : {"Play_btn", "Clear_btn", "Exit_btn", "Dianzhang_btn"}) find(button).set_active(false);
    const std::vector<uint8_t> bare = frame();
    for (const char* button : {"Play_btn", "Clear_btn", "Exit_btn", "Dianzhang_btn"})
        EXPECT_GT(changed(fallback, bare, on_screen(button)), 0.3) << button;
}

// Pointer events from the window, through the backend and the canvas, as a player's.
TEST_F(TitleScreenRender, ClickingNewGameLandsInTheColony) {
    // The save has to exist before the title opens, as the active Continue button is the sign that
    // it was found.
    AchiveData saved;
    saved.Had_Shop_AchiData = true;
    ASSERT_TRUE(Archidata_system::Save("AchiveData", saved));
    open_title();
    ASSERT_TRUE(find("Continue_btn").active_self());
    click("Play_btn");
    ASSERT_TRUE(find("play_Panel").active_self()) << "a saved game asks first";
    click("New_Game_btn");
    ASSERT_TRUE(find("clear_Panel").active_self()) << "a new colony asks before the save goes";
    click("Confirm_Clear_btn");
    EXPECT_EQ(engine.scene().name(), "Game");
    EXPECT_FALSE(Archidata_system::Load("AchiveData")->Had_Shop_AchiData);
    EXPECT_TRUE(canvas().find("Top_Bar")) << "the colony's interface is up";
}

// The colony view cuts the hull inside its front wall: glass there lies wholly inside
// the screen, never cut by its edge.
TEST_F(TitleScreenRender, TheBridgeGlassLiesInsideTheColonyView) {
    open_title();
    engine.load_scene_now("Game");
    app.run_frames(2);
    const std::vector<uint8_t> colony = frame();
    // Four bytes a pixel: 2073600 bytes at width 960 make 540 rows.
    const int height = static_cast<int>(colony.size() / 4) / width;
    // Below the top bar, whose buttons are blue too.
    const auto glass_in = [&](int x0, int x1) {
        int n = 0;
        for (int y = height / 10; y < height; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                const int r = colony[i], g = colony[i + 1], b = colony[i + 2];
                // Glass is a pixel whose green and blue both exceed red by more than 40: (60, 120,
                // 130) counts, a grey (120, 120, 120) does not.
                n += g - r > 40 && b - r > 40;
            }
        return n;
    };
    EXPECT_EQ(glass_in(width - 2, width), 0) << "nothing glassy at the edge";
    // Without this check, a view with no glass at all would pass the one above.
    EXPECT_GT(glass_in(width - 20, width - 2), 0) << "the glass is there, inside";
}

}  // namespace
