/*
 * Checks when a Sprite_Registry runs the generator stored under a key, and on which thread. Adding
 * a picture only stores its generator; painting happens when the picture is first asked for, or
 * earlier on painter threads once that is allowed. Counters raised inside the generators show how
 * often each picture was painted, and generated tells whether it was painted without triggering
 * it. In the later tests the test thread plays the drawing thread, taking and releasing pixels
 * while painters may be at work.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

Bitmap square(int side) {
    Bitmap img(side, side);
    for (auto& p : img.pixels) p = {255, 0, 0, 255};
    return img;
}

TEST(SpriteRegistry, PaintsOnFirstUseOnlyAndOnce) {
    Sprite_Registry reg;
    int painted = 0;
    const Sprite_Id id = reg.add("box", [&] { ++painted; return square(4); });
    EXPECT_NE(id, no_sprite);
    // A known key returns its old id and drops the new generator; the width of 4 rather than 8
    // below confirms it.
    EXPECT_EQ(reg.add("box", [&] { ++painted; return square(8); }), id);  // first generator wins
    EXPECT_EQ(reg.find("box"), id);
    EXPECT_FALSE(reg.generated(id));
    EXPECT_EQ(painted, 0);

    const Bitmap* img = reg.image(id);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 4);
    // Asking again returns the same Bitmap, so callers may hold on to the pointer.
    EXPECT_EQ(reg.image(id), img);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(reg.key(id), "box");
}

// A backend that has uploaded a picture frees its pixels; its size stays at the same
// address, and asking for the pixels again paints it anew.
TEST(SpriteRegistry, ReleasedPixelsArePaintedAgainWhenAskedFor) {
    Sprite_Registry reg;
    int painted = 0;
    const Sprite_Id id = reg.add("box", [&] { ++painted; return square(4); });
    const Bitmap* img = reg.pixels(id);
    reg.release_pixels(id);
    // img was taken before the release and is read after it: the registry empties the pixels
    // inside the same Bitmap instead of replacing it.
    EXPECT_TRUE(img->pixels.empty());
    EXPECT_EQ(reg.image(id), img);
    EXPECT_EQ(img->width, 4);
    EXPECT_EQ(painted, 1) << "metadata alone paints nothing";
    // pixels brings the data back, where image above was content with the size alone. Both return
    // the same address.
    EXPECT_EQ(reg.pixels(id), img);
    ASSERT_EQ(img->pixels.size(), 16u);
    EXPECT_EQ(img->pixels[0], (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(painted, 2);
    reg.release_pixels(no_sprite);  // harmless
}

TEST(SpriteRegistry, UnknownIdsAndKeys) {
    Sprite_Registry reg;
    // With a single picture registered, 2, -1 and 7 belong to nothing, and looking them up must
    // not fail.
    reg.add("a", [] { return square(1); });
    EXPECT_EQ(reg.find("b"), no_sprite);
    EXPECT_EQ(reg.image(no_sprite), nullptr);
    EXPECT_EQ(reg.image(2), nullptr);
    EXPECT_EQ(reg.image(-1), nullptr);
    EXPECT_EQ(reg.key(7), "");
}

TEST(SpriteRegistry, MalformedImageBecomesEmptyAndIsLogged) {
    set_log_to_stderr(false);
    int errors = 0;
    // The comparison adds 1 for an error and 0 for any other type, so other log messages do not
    // count.
    const int listener = add_log_listener([&](const std::string&, const std::string&, Log_Type t) { errors += t == Log_Type::error; });
    Sprite_Registry reg;
    const Sprite_Id id = reg.add("torn", [] {
        Bitmap img(4, 4);
        // A 4 by 4 picture needs 16 pixels and this one brings 3.
        img.pixels.resize(3);
        return img;
    });
    const Bitmap* img = reg.image(id);
    // Undone before the assertions: a failing ASSERT leaves the test at once, and the listener
    // would then hold a reference to a local that is gone.
    remove_log_listener(listener);
    set_log_to_stderr(true);
    ASSERT_NE(img, nullptr);
    // Callers get a valid pointer to an empty picture, not null, even when the generator's result
    // is rejected.
    EXPECT_TRUE(img->empty());
    EXPECT_EQ(errors, 1);
}

// Frames without a backend never paint a picture.
TEST(SpriteRegistry, HeadlessFramesNeverPaint) {
    Engine engine;
    bool painted = false;
    const Sprite_Id id = engine.sprites().add("cat", [&] { painted = true; return square(2); });
    // The renderer is live in the scene for all ten frames, so using a sprite there must not by
    // itself ask for its pixels.
    engine.scene().create("cat").add<Sprite_Renderer>(id);
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60);
    EXPECT_FALSE(painted);
    EXPECT_FALSE(engine.sprites().generated(id));
}

// A big picture with a clear margin: its opaque part is found as it is painted,
// by whichever thread paints it, and stays through a release and a repaint.
TEST(SpriteRegistry, FindsTheOpaquePartOfBigPicturesOnly) {
    const auto framed = [](int side) {
        // The generator runs later, perhaps on another thread, so it holds its own copy of side.
        return [side] {
            Bitmap img = square(side);
            for (int x = 0; x < side; ++x) img.at(x, 0).a = img.at(x, side - 1).a = 0;
            // Keeping column 0 would limit the rectangle to the rows on one side of this pixel, at
            // most 256 by 127. Dropping the column gives 255 by 254, about twice the area.
            img.at(0, side / 2).a = 128;
            return img;
        };
    };
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "painted ahead" : "painted on first use");
        Sprite_Registry reg;
        const Sprite_Id big = reg.add("big", framed(256)), small = reg.add("small", framed(200));
        if (ahead) {
            reg.allow_painting_ahead(true);
            const Sprite_Id both[] = {big, small};
            // Nothing waits for the painters here, so opaque_part below may meet a picture that is
            // done, under way or untouched, and must answer the same.
            reg.paint_ahead(both);
        }
        // The half-opaque pixel on the left edge leaves the widest rectangle right of it.
        EXPECT_EQ(reg.opaque_part(big), (Pixel_Rect{1, 1, 256, 255}));
        EXPECT_TRUE(reg.opaque_part(small).empty()) << "too small to hide much";
        reg.pixels(big);
        reg.release_pixels(big);
        // Asked while the pixels are released, so the rectangle has to be kept apart from them.
        EXPECT_EQ(reg.opaque_part(big), (Pixel_Rect{1, 1, 256, 255}));
        EXPECT_EQ(reg.pixels(big)->pixels.size(), 256u * 256u);
        EXPECT_EQ(reg.opaque_part(big), (Pixel_Rect{1, 1, 256, 255}));
    }
    Sprite_Registry reg;
    EXPECT_TRUE(reg.opaque_part(no_sprite).empty());
}

// Painting ahead, with the drawing thread asking for the same pictures, adding new
// ones (which grows the registry under the painters) and letting pixels go.
class PaintingAhead : public ::testing::Test {
protected:
    static constexpr int pictures = 300;
    Sprite_Registry reg;
    // Atomic because the generators may run on several threads at once. The 50 extra slots are for
    // pictures added during a test, whose numbers start at 300.
    std::atomic<int> painted[pictures + 50] = {};

    Sprite_Id add(int n) {
        return reg.add("p" + std::to_string(n), [this, n] {
            painted[n].fetch_add(1);
            // Width and colours depend on n, so a picture delivered under the wrong id is noticed.
            // Above 255 the colour wraps, 299 becoming 43, and expect_picture applies the same
            // cast.
            Bitmap img(8 + n % 5, 3);
            for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = {static_cast<uint8_t>(n), static_cast<uint8_t>(i), 7, 255};
            img.pivot = {0.25f, 0.75f};
            img.border = {1, 0, 1, 0};
            return img;
        });
    }
    static void expect_picture(const Bitmap* img, int n) {
        // ASSERT returns only from this helper, so the calling test carries on with its next
        // picture.
        ASSERT_NE(img, nullptr);
        ASSERT_EQ(img->width, 8 + n % 5);
        ASSERT_EQ(img->pixels.size(), static_cast<size_t>(img->width) * 3);
        // The last pixel is filled last, so a right value here speaks against a picture handed
        // over half painted.
        EXPECT_EQ(img->pixels.back(), (Rgba8{static_cast<uint8_t>(n), static_cast<uint8_t>(img->pixels.size() - 1), 7, 255}));
        EXPECT_EQ(img->pivot.x, 0.25f);
        EXPECT_EQ(img->border, (Bitmap_Border{1, 0, 1, 0}));
    }
};

TEST_F(PaintingAhead, EveryPictureIsPaintedOnceByWhicheverThreadComesFirst) {
    std::vector<Sprite_Id> ids;
    for (int n = 0; n < pictures; ++n) ids.push_back(add(n));
    reg.allow_painting_ahead(true);
    reg.paint_ahead(ids);
    // Starts right after the request, with no pause, so the painters may have finished a picture,
    // be busy with it or not have reached it.
    for (int n = 0; n < pictures; n += 3) {
        expect_picture(reg.pixels(ids[static_cast<size_t>(n)]), n);
        reg.release_pixels(ids[static_cast<size_t>(n)]);
        // Runs for n = 0, 30 and so on to 270, adding pictures 300 to 309.
        if (n % 30 == 0) add(pictures + n / 30);  // the entries grow while painters paint
    }
    // The second pass asks for every picture again, which makes the released third be painted a
    // second time.
    for (int n = 0; n < pictures; ++n) expect_picture(reg.pixels(ids[static_cast<size_t>(n)]), n);
    for (int n = 0; n < pictures; ++n)
        EXPECT_EQ(painted[n].load(), n % 3 == 0 ? 2 : 1) << n << ": released ones are painted again, the rest once";
    for (int n = pictures; n < pictures + 10; ++n) EXPECT_EQ(painted[n].load(), 0) << "added later, never asked for";
}

TEST_F(PaintingAhead, PaintsNoFurtherAheadThanTheDrawingThreadTakes) {
    constexpr int side = 256, count = 40;  // a quarter of a megabyte each
    std::vector<Sprite_Id> ids;
    for (int n = 0; n < count; ++n)
        ids.push_back(reg.add("big" + std::to_string(n), [n] {
            Bitmap img(side, side);
            img.pixels[0] = {static_cast<uint8_t>(n), 0, 0, 255};
            return img;
        }));
    const auto painted_count = [&] {
        int n = 0;
        // generated stays true after a release, which is why the count can reach all 40 at the end
        // although each picture's pixels were let go.
        for (const Sprite_Id id : ids) n += reg.generated(id);
        return n;
    };
    reg.allow_painting_ahead(true);
    reg.paint_ahead(ids);
    // Gives the painters time to run past the limit if nothing held them back.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const size_t picture_bytes = side * side * sizeof(Rgba8);
    // Painted pictures that nobody has taken count against the limit. The extra 3 allows for a few
    // pictures beyond it.
    EXPECT_LE(static_cast<size_t>(painted_count()), Sprite_Registry::most_untaken_bytes / picture_bytes + 3);
    EXPECT_LT(painted_count(), count);
    for (int n = 0; n < count; ++n) {
        const Bitmap* img = reg.pixels(ids[static_cast<size_t>(n)]);  // taken, and room made for more
        ASSERT_EQ(img->pixels[0].r, n);
        reg.release_pixels(ids[static_cast<size_t>(n)]);
    }
    EXPECT_EQ(painted_count(), count);
}

TEST_F(PaintingAhead, WaitsUntilABackendAllowsIt) {
    const Sprite_Id id = add(1);
    // Asked for before painting ahead is allowed; the request must be remembered, as it is not
    // repeated below.
    reg.paint_ahead({&id, 1});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(reg.generated(id)) << "a headless run never paints";
    reg.allow_painting_ahead(true);
    // Polls for up to 500 times 2 ms, about a second, and stops as soon as the picture is there.
    for (int i = 0; i < 500 && !reg.generated(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(reg.generated(id)) << "kept until allowed";
    expect_picture(reg.image(id), 1);
    EXPECT_EQ(painted[1].load(), 1);
}

// Composed from other pictures, whose pixels the drawing thread may let go meanwhile.
TEST_F(PaintingAhead, DerivedPicturesArePaintedOnlyWhereAskedFor) {
    const Sprite_Id base = add(2);
    // This generator calls back into the registry, so the registry must cope with a request for
    // one picture while it is painting another.
    const Sprite_Id copy = reg.add_derived("p2/copy", [this, base] { return *reg.pixels(base); });
    reg.allow_painting_ahead(true);
    const Sprite_Id both[] = {copy, copy};
    // Listed twice, and skipped both times: painters leave derived pictures alone.
    reg.paint_ahead(both);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(reg.generated(copy));
    // Asking on this thread paints the base and then the copy, which carries the size, pivot and
    // border of picture 2 as well as its pixels.
    expect_picture(reg.image(copy), 2);
}

TEST_F(PaintingAhead, SwitchedOffItFinishesWhatIsUnderWayAndPaintsNoMore) {
    std::vector<Sprite_Id> ids;
    for (int n = 0; n < pictures; ++n) ids.push_back(add(n));
    reg.allow_painting_ahead(true);
    reg.paint_ahead(ids);
    // Must not return while a painter is still at work, or a picture finished afterwards would
    // make later differ from done.
    reg.allow_painting_ahead(false);
    int done = 0;
    for (const Sprite_Id id : ids) done += reg.generated(id);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int later = 0;
    for (const Sprite_Id id : ids) later += reg.generated(id);
    // How many were done depends on timing and may be anything from none to all 300; only the lack
    // of change is checked.
    EXPECT_EQ(later, done);
    for (int n = 0; n < pictures; ++n) expect_picture(reg.image(ids[static_cast<size_t>(n)]), n);
    // This thread painted whatever the painters left, and nothing was painted twice across the
    // switch.
    for (int n = 0; n < pictures; ++n) EXPECT_EQ(painted[n].load(), 1);
}

}  // namespace
