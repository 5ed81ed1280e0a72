#pragma once
// The engine's drawing state without a backend: the sprite registry and the live
// renderers and sorting groups. The backend asks it for the draw order each frame;
// the buffers are reused so that steady frames do not allocate.
#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite_registry.h"

namespace platform {

class Render_World {
public:
    Sprite_Registry sprites;

    // The lists' order is free, as the draw order sorts by creation: removal swaps
    // the last one into the gap.
    void add(Renderer& r);
    void remove(Renderer& r);
    void add(Sorting_Group& g);
    void remove(Sorting_Group& g);
    size_t renderer_count() const { return renderers_.size(); }

    // The active renderers back to front. out is cleared and refilled.
    void draw_order(std::vector<Renderer*>& out);

private:
    struct Key {
        int group_layer, group_order;
        uint64_t group_sequence;
        int layer, order;
        uint64_t sequence;
        Renderer* renderer;
    };
    struct Group_Owner {
        const Game_Object* object;
        const Sorting_Group* group;
    };
    const Sorting_Group* group_of(const Game_Object& object) const;
    template <class T>
    static void add_to(std::vector<T*>& list, T& item);
    template <class T>
    static void remove_from(std::vector<T*>& list, T& item);

    uint64_t next_sequence_ = 1;
    std::vector<Renderer*> renderers_;
    std::vector<Sorting_Group*> groups_;
    std::vector<Key> keys_;
    std::vector<Group_Owner> owners_;
};

}  // namespace platform
