/*
 * Hands out small blocks cut from chunks that are aligned to their own size, so masking a block's
 * address gives the chunk header and through it the pool. allocate takes a block from its class's
 * free list or cuts a new one; release puts it back. After orphan the free lists are no longer
 * fed: a chunk goes when its live count reaches zero, and the pool with its last block.
 */
#include "platform/scene_pool.h"

#if defined(__SANITIZE_ADDRESS__)
#define STARCATS_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARCATS_POOL_ASAN 1
#endif
#endif

#ifdef STARCATS_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

// A block given back reads as freed memory to the address sanitizer until it is
// handed out again, so a use after destruction is still caught.
void poison(void* block, size_t size) {
#ifdef STARCATS_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

void unpoison(void* block, size_t size) {
#ifdef STARCATS_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

// Rounds up to a class: 100 gives 99 / 16 = 6, a 112-byte block; 257 gives 16, the first of the
// 64-byte steps, and 1024 gives 27, the last.
size_t class_of(size_t size) {
    if (size <= 256) return size <= 16 ? 0 : (size - 1) / 16;
    return 256 / 16 + (size - 256 - 1) / 64;
}

size_t class_size(size_t index) { return index < 256 / 16 ? (index + 1) * 16 : 256 + (index - 256 / 16 + 1) * 64; }

}  // namespace

struct Scene_Pool::Chunk {
    Scene_Pool* pool;
    size_t live;   // blocks handed out and not given back
    size_t index;  // its place in the pool's list
};

Scene_Pool::~Scene_Pool() {
    for (Chunk* chunk : chunks_) {
        unpoison(chunk, chunk_size);
        ::operator delete(chunk, std::align_val_t{chunk_size});
    }
}

Scene_Pool::Chunk* Scene_Pool::new_chunk() {
    auto* chunk = static_cast<Chunk*>(::operator new(chunk_size, std::align_val_t{chunk_size}));
    chunk->pool = this;
    chunk->live = 0;
    chunk->index = chunks_.size();
    chunks_.push_back(chunk);
    return chunk;
}

// Moves the last chunk into the hole and corrects its index. Free lists and filling may still
// point into the chunk, so this is for an orphaned pool only.
void Scene_Pool::give_back(Chunk* chunk) {
    chunks_.back()->index = chunk->index;
    chunks_[chunk->index] = chunks_.back();
    chunks_.pop_back();
    unpoison(chunk, chunk_size);
    ::operator delete(chunk, std::align_val_t{chunk_size});
}

void* Scene_Pool::allocate(size_t size) {
    const size_t index = class_of(size);
    Size_Class& c = classes_[index];
    void* block;
    Chunk* chunk;
    if (Free_Block* free = c.free) {
        // The link lies inside the block, so the block must be readable before free->next is.
        unpoison(free, class_size(index));
        c.free = free->next;
        block = free;
        chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(chunk_size - 1));
    } else {
        const size_t bytes = class_size(index);
        // A tail too short for the next block is left unused.
        if (!c.filling || c.cut + bytes > chunk_size) {
            c.filling = new_chunk();
            // Blocks start past the header, on the pool's alignment.
            c.cut = (sizeof(Chunk) + alignment - 1) / alignment * alignment;
        }
        chunk = c.filling;
        block = reinterpret_cast<char*>(chunk) + c.cut;
        c.cut += bytes;
    }
    ++chunk->live;
    ++live_;
    return block;
}

void Scene_Pool::release(void* block, size_t size) {
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(chunk_size - 1));
    Scene_Pool& pool = *chunk->pool;
    --chunk->live;
    --pool.live_;
    if (!pool.orphaned_) {
        const size_t index = class_of(size);
        auto* free = static_cast<Free_Block*>(block);
        free->next = pool.classes_[index].free;
        pool.classes_[index].free = free;
        poison(block, class_size(index));
        return;
    }
    if (chunk->live == 0) pool.give_back(chunk);
    if (pool.live_ == 0) delete &pool;
}

void Scene_Pool::orphan() {
    orphaned_ = true;
    // Runs backwards, as give_back fills slot i with the last chunk, which has been checked
    // already.
    for (size_t i = chunks_.size(); i-- > 0;)
        if (chunks_[i]->live == 0) give_back(chunks_[i]);
    if (live_ == 0) delete this;
}

}  // namespace platform
