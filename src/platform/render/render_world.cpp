/*
 * Keeps the lists of live renderers and sorting groups and derives the draw order from them.
 * Components register in awake() and leave in on_destroy(), so the raw pointers held here depend
 * on both calls. draw_order() first collects the active groups, then gives each active renderer a
 * key that puts its group's place before its own, and sorts the keys.
 */
#include "platform/render/render_world.h"

#include <algorithm>
#include <tuple>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

bool Draw_Order::set_sorting_layer(std::string_view name) {
    auto layer = sorting_layer_named(name);
    if (!layer) {
        log_error("unknown sorting layer " + std::string(name));
        return false;
    }
    sorting_layer = *layer;
    return true;
}

void Renderer::awake() { scene().engine().render().add(*this); }
void Renderer::on_destroy() { scene().engine().render().remove(*this); }
void Sorting_Group::awake() { scene().engine().render().add(*this); }
void Sorting_Group::on_destroy() { scene().engine().render().remove(*this); }

template <class T>
void Render_World::add_to(std::vector<T*>& list, T& item) {
    // slot_ is the item's index in its list, which lets removal skip a search.
    item.slot_ = list.size();
    list.push_back(&item);
}

template <class T>
void Render_World::remove_from(std::vector<T*>& list, T& item) {
    // The slot may be stale or never set, so the pointer is compared as well; removing an absent
    // item does nothing.
    if (item.slot_ >= list.size() || list[item.slot_] != &item) return;
    T* last = list.back();
    list[item.slot_] = last;
    last->slot_ = item.slot_;
    list.pop_back();
}

void Render_World::add(Renderer& r) {
    // Renderers and groups draw from one counter, so a lone renderer and a group never tie.
    r.sequence_ = next_sequence_++;
    add_to(renderers_, r);
}

void Render_World::remove(Renderer& r) { remove_from(renderers_, r); }

void Render_World::add(Sorting_Group& g) {
    g.sequence_ = next_sequence_++;
    add_to(groups_, g);
}

void Render_World::remove(Sorting_Group& g) { remove_from(groups_, g); }

const Sorting_Group* Render_World::group_of(const Game_Object& object) const {
    // Starts at the object itself, so the nearest active group wins and groups further up have no
    // effect on this renderer.
    for (const Game_Object* o = &object; o; o = o->parent()) {
        auto found = std::lower_bound(owners_.begin(), owners_.end(), o,
                                      [](const Group_Owner& a, const Game_Object* b) { return a.object < b; });
        if (found != owners_.end() && found->object == o) return found->group;
    }
    return nullptr;
}

void Render_World::draw_order(std::vector<Renderer*>& out) {
    // Owners are sorted by address only to search them; the draw order never depends on it.
    owners_.clear();
    for (auto* g : groups_)
        if (g->is_active() && !g->object().is_destroyed()) owners_.push_back({&g->object(), g});
    std::stable_sort(owners_.begin(), owners_.end(),
                     [](const Group_Owner& a, const Group_Owner& b) { return a.object < b.object; });

    keys_.clear();
    for (auto* r : renderers_) {
        if (!r->is_active() || r->object().is_destroyed()) continue;
        const int layer = static_cast<int>(r->sorting_layer);
        // Without a group, a renderer stands as a group of its own. At order 5 it draws after a
        // whole group at order 3 in the same layer, even after a member whose own order is 9.
        Key k{layer, r->order_in_layer, r->sequence(), layer, r->order_in_layer, r->sequence(), r};
        if (!owners_.empty())
            if (const Sorting_Group* g = group_of(r->object())) {
                k.group_layer = static_cast<int>(g->sorting_layer);
                k.group_order = g->order_in_layer;
                k.group_sequence = g->sequence();
            }
        keys_.push_back(k);
    }
    // Sequences are unique among added renderers, so no two keys are equal and an unstable sort
    // still gives a repeatable order.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        return std::tie(a.group_layer, a.group_order, a.group_sequence, a.layer, a.order, a.sequence) <
               std::tie(b.group_layer, b.group_order, b.group_sequence, b.layer, b.order, b.sequence);
    });
    out.clear();
    for (const Key& k : keys_) out.push_back(k.renderer);
}

}  // namespace platform
