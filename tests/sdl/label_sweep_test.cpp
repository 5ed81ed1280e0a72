// Every text of the title and of every panel of the colony, laid out by the real
// backend at a small, a common and a very large window: none may spill out of its
// box or its parent, where it would be clipped or run over its neighbours, and
// the font atlas holds every character of every one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Cat_Card.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/sdl/sdl_app.h"
#include "platform/widgets/widgets.h"
#include "rooms/Reserch_Panel.h"
#include "rooms/Storage_panel.h"
#include "starmap/Command_Panel.h"
#include "support/Test_Folder.h"
#include "ui/Panel_Base.h"
#include "ui/UI_Manager.h"

namespace {

using platform::Rect;

struct Window_Size {
    int width, height;
};

// Each window size gets its own fixture, so every run starts with a new engine, window and
// temporary folder.
class LabelSweep : public ::testing::TestWithParam<Window_Size> {
protected:
    // The data directory and the scenes are set before any scene loads. If the window fails to
    // open, the fatal assertion keeps the test body from running, but TearDown still does.
    void SetUp() override {
        platform::set_data_dir(folder.path.string());
        register_game_scenes(engine);
        platform::sdl::Window_Options options;
        options.offscreen = true;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.font_path = STARCATS_FONT_PATH;
        options.text_folders = {std::string(STARCATS_ASSET_DIR) + "/Data"};
        ASSERT_TRUE(app.open(options));
    }
    // The data directory is set through a free function and outlives the fixture, so it is reset
    // here before the temporary folder is destroyed.
    void TearDown() override { platform::set_data_dir(""); }

    // Two frames first: a text size met for the first time gets its face at the next rebuild.
    void Check(const std::string& where) {
        app.run_frames(2);
        const platform::Canvas& canvas = *engine.scene().find<platform::Canvas>();
        const float scale = canvas.scale();
        // The tolerance grows with the canvas but never drops below 2 pixels: scale 0.75 gives 2,
        // scale 3 gives 6.
        const float slack = std::max(2.0f, scale * 2);  // a glyph's overhang, rounding
        const auto inside = [slack](const Rect& inner, const Rect& outer) {
            return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
                   inner.bottom() <= outer.bottom() + slack;
        };
        const auto text_of = [](const Rect& r) {
            return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) +
                   "x" + std::to_string(int(r.h)) + ")";
        };
        // Counted so that a view which laid out no text at all fails instead of passing with
        // nothing compared.
        int checked = 0;
        for (const platform::sdl::Text_Extent& e : app.text_extents()) {
            ++checked;
            const platform::Game_Object& object = e.label->object();
            EXPECT_TRUE(inside(e.text, e.box)) << where << ": \"" << e.label->text << "\" (" << object.name
                                               << ") leaves its box: text " << text_of(e.text) << " box "
                                               << text_of(e.box);
            EXPECT_EQ(e.missing_glyphs, 0) << where << ": \"" << e.label->text << "\" has characters the font atlas lacks";
            // The nearest box drawn around it: a button, a slot, the panel's frame.
            const platform::Game_Object* parent = object.parent();
            while (parent && !parent->get<platform::Image>()) parent = parent->parent();
            if (!parent) continue;
            // rect_of gives canvas units while the text extents are in window pixels, hence the
            // scaling: at scale 3, an x of 10 becomes 30.
            const Rect p = platform::rect_of(*parent);
            const Rect shown{p.x * scale, p.y * scale, p.w * scale, p.h * scale};
            EXPECT_TRUE(inside(e.text, shown)) << where << ": \"" << e.label->text << "\" (" << object.name
                                               << ") leaves its parent " << parent->name << ": text "
                                               << text_of(e.text) << " parent " << text_of(shown);
        }
        EXPECT_GT(checked, 0) << where;

    }

    Temp_Folder folder;
    Log_Capture quiet;
    platform::Engine engine;
    // Holds a reference to the engine, so it must be declared after it; members are destroyed in
    // reverse order, which closes the app first.
    platform::sdl::Sdl_App app{engine};
};

TEST_P(LabelSweep, NoTextLeavesItsBoxOrItsParent) {
    engine.load_scene_now("Main");
    Check("title");
    // Each dialog is shown alone and hidden again, so its texts are not measured together with the
    // next one's.
    for (const char* dialog : {"play_Panel", "clear_Panel"}) {
        platform::Game_Object* shown = engine.scene().find<platform::Canvas>()->find(dialog);
        ASSERT_NE(shown, nullptr) << dialog;
        shown->set_active(true);
        Check(dialog);
        shown->set_active(false);
    }

    engine.load_scene_now("Game");
    Check("colony");
    UI_Manager& ui = *UI_Manager::Instance();
    // Every panel is checked as it opens, then on its further pages, and closed before the next.
    // The page loops start at 1 because the first check covers the panel's opening state.
    for (Panel_Base* panel : ui.panel_Bases) {
        const std::string name = enum_name(panel->panel_Name);
        ui.Btn_Open_panel(name);
        Check(name);
        if (auto* command = dynamic_cast<Command_Panel*>(panel)) {
            command->swich_panel(0);
            Check(name + " cats");
        }
        if (auto* storage = dynamic_cast<Storage_panel*>(panel))
            for (int page = 1; page < Storage_panel::page_count; ++page) {
                storage->Swich_Btn(page);
                Check(name + " page " + std::to_string(page));
            }
        if (auto* lab = dynamic_cast<Reserch_Panel*>(panel))
            for (int page = 1; page < 3; ++page) {
                lab->Open_Son_panel(page);
                Check(name + " page " + std::to_string(page));
            }
        ui.Close_Cur_panel();
    }
    // Needs the colony scene still loaded and at least one cat in All_Cat, since front() on an
    // empty container is undefined.
    engine.scene().find<Cat_Card>()->Show(*Game_Manager::Instance()->All_Cat.front());
    Check("cat card");
}

// All three sizes are 16:9, so the sweep varies the scale and not the shape. The generator names
// each run by its size, such as 960x540, which must stay unique within the suite.
INSTANTIATE_TEST_SUITE_P(Windows, LabelSweep,
                         ::testing::Values(Window_Size{960, 540}, Window_Size{1280, 720}, Window_Size{3840, 2160}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
