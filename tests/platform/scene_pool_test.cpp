#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/scene_pool.h"

using namespace platform;

namespace {

int alive = 0;  // behaviours made and not yet destroyed

template <size_t Bytes>
struct Sized : Behaviour {
    Sized() { ++alive; }
    ~Sized() override { --alive; }
    unsigned char payload[Bytes] = {};
};

// Behaviour is not the first base, so its address is not the block's.
struct Tagged {
    virtual ~Tagged() = default;
    int64_t tag = 7;
};
struct Mixed : Tagged, Behaviour {
    Mixed() { ++alive; }
    ~Mixed() override { --alive; }
};

// Wider alignment than the pool's: it comes from the heap.
struct alignas(64) Wide : Behaviour {
    Wide() { ++alive; }
    ~Wide() override { --alive; }
};

// Each size gets a block of its own, aligned, that no other block overlaps; a block
// given back is the next one of its size handed out.
TEST(ScenePool, BlocksOfEverySizeStandApartAndAreReused) {
    auto* pool = new Scene_Pool;
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (size_t size = 1; size <= Scene_Pool::largest_block; size += 7)
        for (int copy = 0; copy < 3; ++copy) {
            auto* block = static_cast<unsigned char*>(pool->allocate(size));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % Scene_Pool::alignment, 0u) << size;
            std::memset(block, static_cast<int>(blocks.size() % 251), size);
            blocks.emplace_back(block, size);
        }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        for (size_t b = 0; b < size; ++b)
            ASSERT_EQ(block[b], i % 251) << "block " << i << " of " << size << " bytes was overwritten at " << b;
    }
    EXPECT_EQ(pool->live_blocks(), blocks.size());

    const size_t chunks = pool->chunk_count();
    std::vector<size_t> given_back;
    for (size_t i = 0; i < blocks.size(); i += 2) {
        Scene_Pool::release(blocks[i].first, blocks[i].second);
        given_back.push_back(i);
    }
    for (auto i = given_back.rbegin(); i != given_back.rend(); ++i)
        EXPECT_EQ(pool->allocate(blocks[*i].second), blocks[*i].first) << "the last given back comes out first";
    EXPECT_EQ(pool->chunk_count(), chunks) << "given-back blocks serve before new chunks";
    for (const auto& [block, size] : blocks) Scene_Pool::release(block, size);
    EXPECT_EQ(pool->live_blocks(), 0u);
    pool->orphan();  // and it goes, with every chunk
}

class ScenePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        alive = 0;
        engine.register_scene("A", [](Scene&) {});
        engine.register_scene("B", [](Scene&) {});
        engine.load_scene_now("A");
    }
    Engine engine;
};

// A block's place is the whole object's, not that of its Behaviour part.
TEST_F(ScenePoolTest, ABehaviourAfterAnotherBaseGivesBackItsWholeBlock) {
    Scene& s = engine.scene();
    Game_Object& o = s.create("o");
    Mixed& mixed = o.add<Mixed>();
    void* block = &mixed;  // Mixed's own address: where Tagged sits
    EXPECT_NE(block, static_cast<void*>(static_cast<Behaviour*>(&mixed)));
    s.destroy_all_but_kept();  // the object and its behaviour go back to the pool at once
    EXPECT_EQ(alive, 0);
    Game_Object& next = s.create("next");
    EXPECT_EQ(static_cast<void*>(&next.add<Mixed>()), block) << "the block came back whole";
}

// A big scene left: every behaviour destroyed once, its pool gone but for the chunk
// that holds the kept object, which goes with it in the scene after.
TEST_F(ScenePoolTest, AManyObjectSceneIsLeftWithNothingLeft) {
    Scene& a = engine.scene();
    for (int i = 0; i < 6000; ++i) {
        Game_Object& parent = a.create("parent");
        parent.add<Sized<8>>();
        Game_Object& child = a.create("child", &parent);
        child.add<Sized<200>>();
        if (i % 10 == 0) child.add<Sized<4000>>();  // too big for the pool
        if (i % 25 == 0) child.add<Wide>();
        if (i % 7 == 0) parent.add<Mixed>();
    }
    Game_Object& kept = a.create("kept");
    kept.add<Sized<40>>();
    engine.keep_across_scenes(kept);
    engine.step(0.1f);
    for (size_t i = 0; i < a.objects().size(); i += 3)
        if (a.objects()[i] != &kept) a.destroy(*a.objects()[i]);
    engine.step(0.1f);
    const Scene_Pool& pool_a = a.pool();
    EXPECT_GT(pool_a.chunk_count(), 10u);

    engine.load_scene_now("B");
    EXPECT_EQ(alive, 1) << "every behaviour but the kept one's was destroyed";
    EXPECT_EQ(pool_a.live_blocks(), 2u) << "the kept object and its behaviour";
    EXPECT_LE(pool_a.chunk_count(), 2u) << "only the chunks holding them stay";

    Game_Object* moved = engine.scene().find_object("kept");
    ASSERT_EQ(moved, &kept);
    moved->add<Sized<40>>();  // from the new scene's pool
    engine.scene().destroy(*moved);
    engine.step(0.1f);
    engine.load_scene_now("A");
    EXPECT_EQ(alive, 0);
    // The sanitizer build's leak check at exit finds no chunk or pool left behind.
}

}  // namespace
