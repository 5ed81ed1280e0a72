// Trigger contacts. Box2D reports sensor contacts only when a dynamic body takes
// part, yet the game moves cats and zones by code; so the touching pairs are found
// here after every step, for any kind of body, and compared with the last step's.
#include <algorithm>

#include "platform/physics_world_impl.h"

namespace platform {
namespace {

bool pair_less(const Trigger_Pair& a, const Trigger_Pair& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

bool same_pair(const Trigger_Pair& a, const Trigger_Pair& b) { return a.first == b.first && a.second == b.second; }

// A receiver hears until it is destroyed; one added during the call waits for the next contact.
void notify(Game_Object& receiver, Game_Object& other, bool enter) {
    const size_t count = receiver.behaviours().size();
    for (size_t i = 0; i < count; ++i) {
        if (receiver.is_destroyed()) return;
        Behaviour& b = *receiver.behaviours()[i];
        if (!b.enabled) continue;
        if (enter)
            b.on_trigger_enter(other);
        else
            b.on_trigger_exit(other);
    }
}

bool same_transform(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// Up to this many standing triggers (the colony's zones) are tested one by one
// against a moved collider; more are found through the broad phase.
constexpr size_t few_triggers = 8;

// A stable counting sort of the pairs by one collider's place in the world's list.
template <class Place>
void sort_by_place(const std::vector<Trigger_Pair>& in, std::vector<Trigger_Pair>& out, std::vector<size_t>& starts,
                   size_t places, Place place) {
    starts.assign(places + 1, 0);
    for (const auto& p : in) ++starts[place(p) + 1];
    for (size_t i = 1; i <= places; ++i) starts[i] += starts[i - 1];
    out.resize(in.size());
    for (const auto& p : in) out[starts[place(p)]++] = p;
}

}  // namespace

// The list of colliders keeps creation order, so places sort as serials do: two
// counting passes put a crowd's pairs in order in linear time, where a comparison
// sort grew faster than the crowd.
void Physics_World_Impl::sort_found() {
    const size_t places = colliders.size();
    sort_by_place(found, sorted, place_starts, places, [](const Trigger_Pair& p) { return p.b->link_->index; });
    sort_by_place(sorted, found, place_starts, places, [](const Trigger_Pair& p) { return p.a->link_->index; });
}

Trigger_Event Physics_World_Impl::event_for(const Trigger_Pair& pair, bool enter) {
    Trigger_Event e;
    e.enter = enter;
    e.announced = pair.announced;
    e.first = pair.first;
    e.second = pair.second;
    e.a = pair.a->object().handle();
    e.b = pair.b->object().handle();
    return e;
}

// Only a collider that moved, changed or came or went can start or end a contact:
// pairs of two unchanged ones are kept, and only the changed ones are searched for.
void Physics_World_Impl::find_pairs() {
    note_changes();
    found.clear();
    for (const auto& p : pairs)
        if (!p.a->link_->changed && !p.b->link_->changed) found.push_back(p);
    for (Collider* c : moved_triggers) pairs_of_moved_trigger(*c);
    for (Collider* c : moved_others) pairs_of_moved_collider(*c);
    sort_found();

    // Merge with the pairs of the last step: gone ones exit now, new ones enter after.
    enters.clear();
    size_t old = 0;
    for (auto& now : found) {
        while (old < pairs.size() && pair_less(pairs[old], now)) events.push_back(event_for(pairs[old++], false));
        if (old < pairs.size() && same_pair(pairs[old], now))
            now.announced = pairs[old++].announced;
        else
            enters.push_back(event_for(now, true));
    }
    while (old < pairs.size()) events.push_back(event_for(pairs[old++], false));
    events.insert(events.end(), enters.begin(), enters.end());
    for (const auto& p : pairs) p.a->link_->pair_count = p.b->link_->pair_count = 0;
    pairs.swap(found);
    for (const auto& p : pairs) {
        ++p.a->link_->pair_count;
        ++p.b->link_->pair_count;
    }
}

void Physics_World_Impl::note_changes() {
    moved_triggers.clear();
    moved_others.clear();
    steady_triggers.clear();
    for (auto* c : colliders) {
        if (!c) continue;
        Collider_Link& link = *c->link_;
        Collider_Link::Seen& seen = link.seen;
        const b2Fixture* fixture = link.fixture;
        if (!fixture || (link.zone_proxy == b2_nullNode && !fixture->GetBody()->IsEnabled())) {
            link.changed = seen.searched;
            seen.searched = false;
            continue;
        }
        const b2Transform& at = fixture->GetBody()->GetTransform();
        link.changed = !seen.searched || seen.trigger != c->trigger_ || seen.build != link.build_count ||
                       !same_transform(seen.at, at);
        if (link.changed) {
            seen = {true, c->trigger_, link.build_count, at, aabb_of(*fixture)};
            (c->trigger_ ? moved_triggers : moved_others).push_back(c);
        } else if (c->trigger_) {
            steady_triggers.push_back(c);
        }
    }
}

void Physics_World_Impl::pairs_of_moved_trigger(Collider& trigger) {
    const Collider_Link& link = *trigger.link_;
    query(link.fixture->GetAABB(0));
    for (b2Fixture* f : candidates) {
        Collider& other = *collider_of(f);
        // Two triggers meet once, tested from the earlier one's side; a moved
        // earlier one searches for itself.
        if (other.trigger_ && other.link_->serial < link.serial) {
            if (!other.link_->changed) add_if_touching(other, trigger);
        } else {
            add_if_touching(trigger, other);
        }
    }
}

// Moved triggers found it already; the standing ones are left.
void Physics_World_Impl::pairs_of_moved_collider(Collider& collider) {
    if (steady_triggers.size() <= few_triggers) {
        const b2AABB& box = collider.link_->seen.box;
        for (Collider* t : steady_triggers)
            if (!boxes_apart(t->link_->seen.box, box)) add_if_touching(*t, collider);
        return;
    }
    query(collider.link_->seen.box);
    for (b2Fixture* f : candidates) {
        Collider& other = *collider_of(f);
        if (other.trigger_ && !other.link_->changed) add_if_touching(other, collider);
    }
}

void Physics_World_Impl::add_if_touching(Collider& trigger, Collider& other) {
    if (&other.object() == &trigger.object()) return;
    const Collider_Link& link = *trigger.link_;
    const Collider_Link& other_link = *other.link_;
    if (!layers_collide(link, other_link)) return;
    const b2Fixture& fixture = *link.fixture;
    if (!shapes_overlap(*fixture.GetShape(), link.seen.box, fixture.GetBody()->GetTransform(), *other_link.fixture))
        return;
    if (link.serial < other_link.serial)
        found.push_back({link.serial, other_link.serial, &trigger, &other, false});
    else
        found.push_back({other_link.serial, link.serial, &other, &trigger, false});
}

void Physics_World_Impl::end_pairs(const Collider& collider, std::vector<Trigger_Event>& exits) {
    // Most colliders touch no trigger: leaving costs them no walk over the pairs.
    if (collider.link_->pair_count == 0) return;
    collider.link_->pair_count = 0;
    const uint64_t serial = collider.link_->serial;
    for (const auto& p : pairs)
        if (p.first == serial || p.second == serial) exits.push_back(event_for(p, false));
    std::erase_if(pairs, [serial](const Trigger_Pair& p) { return p.first == serial || p.second == serial; });
}

void Physics_World_Impl::dispatch() {
    // Handlers may queue more events (a query after disabling a collider); they are
    // delivered in the same pass. Events are copied out as the list may grow.
    for (size_t i = 0; i < events.size(); ++i) {
        const Trigger_Event e = events[i];
        if (!e.enter) {
            deliver_exit(e);
            continue;
        }
        const Trigger_Pair key{e.first, e.second};
        auto found_pair = std::lower_bound(pairs.begin(), pairs.end(), key, pair_less);
        if (found_pair == pairs.end() || !same_pair(*found_pair, key) || found_pair->announced) continue;
        Game_Object* a = e.a.get();
        Game_Object* b = e.b.get();
        if (!a || !b || a->is_destroyed() || b->is_destroyed()) continue;
        found_pair->announced = true;
        notify(*a, *b, true);
        notify(*b, *a, true);
    }
    events.clear();
}

void Physics_World_Impl::deliver_exit(const Trigger_Event& event) {
    if (!event.announced) return;
    Game_Object* a = event.a.get();
    Game_Object* b = event.b.get();
    if (!a || !b) return;
    if (!a->is_destroyed()) notify(*a, *b, false);
    if (!b->is_destroyed()) notify(*b, *a, false);
}

}  // namespace platform
