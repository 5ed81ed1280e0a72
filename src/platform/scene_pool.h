#pragma once
// Memory for a scene's objects and behaviours. A scene makes thousands of small
// blocks and lets them all go together when it is left; one by one through the
// heap that was mostly cache misses in free. Here blocks come from big chunks, one
// size class to a chunk, a freed block waits on its class's list for the next of
// its size, and the chunks go back to the heap together. A pool outlives its scene
// while objects kept across the scene change still live in it: it then keeps only
// the chunks that hold them, and goes with the last of them.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace platform {

class Scene_Pool {
public:
    static constexpr size_t alignment = 16;
    // Bigger blocks, and those needing a wider alignment, come from the heap.
    static constexpr size_t largest_block = 1024;
    static constexpr size_t chunk_size = size_t{64} << 10;

    static constexpr bool takes(size_t size, size_t align) { return size <= largest_block && align <= alignment; }

    Scene_Pool() = default;
    Scene_Pool(const Scene_Pool&) = delete;
    Scene_Pool& operator=(const Scene_Pool&) = delete;

    // size must be one that takes() accepts.
    void* allocate(size_t size);
    // A block of the size it was allocated with, from whichever pool made it.
    static void release(void* block, size_t size);
    // The scene is gone: chunks with nothing in them go now, the pool with its last block.
    void orphan();

    size_t live_blocks() const { return live_; }
    size_t chunk_count() const { return chunks_.size(); }

private:
    struct Chunk;
    struct Free_Block {
        Free_Block* next;
    };
    struct Size_Class {
        Free_Block* free = nullptr;
        Chunk* filling = nullptr;  // where new blocks are cut from
        size_t cut = 0;            // bytes of `filling` used
    };
    ~Scene_Pool();
    Chunk* new_chunk();
    void give_back(Chunk* chunk);

    // 16-byte steps up to 256, then 64-byte steps up to largest_block.
    static constexpr size_t class_count = 256 / 16 + (largest_block - 256) / 64;
    Size_Class classes_[class_count];
    std::vector<Chunk*> chunks_;
    size_t live_ = 0;
    bool orphaned_ = false;
};

}  // namespace platform
