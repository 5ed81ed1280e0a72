#pragma once
// What a timed sequence or a tween belongs to: an object or one of its behaviours.
// Work whose owner is gone, or is being destroyed this frame, must never run again,
// so both runners ask this before touching anything.
#include <concepts>

#include "platform/handle.h"
#include "platform/scene.h"

namespace platform {

class Owner_Ref {
public:
    // No owner: already gone.
    Owner_Ref() = default;
    Owner_Ref(Game_Object& object) : object_(object.handle()) {}
    Owner_Ref(Behaviour& behaviour) : behaviour_(behaviour.handle_as<Behaviour>()) {}
    Owner_Ref(const Handle<Game_Object>& object) : object_(object) {}
    // An expired handle gives an owner that is already gone.
    template <std::derived_from<Behaviour> T>
    Owner_Ref(const Handle<T>& behaviour) {
        if (T* b = behaviour.get()) behaviour_ = b->template handle_as<Behaviour>();
    }

    // The object the work runs on, or null once it is gone or dying.
    Game_Object* object() const {
        Game_Object* o = object_ ? object_.get() : behaviour_ ? &behaviour_->object() : nullptr;
        return o && !o->is_destroyed() ? o : nullptr;
    }
    bool alive() const { return object() != nullptr; }
    // Identity for stop-all and finish-all, valid after the owner is gone.
    const void* address() const { return object_.address() ? object_.address() : behaviour_.address(); }

private:
    Handle<Game_Object> object_;
    Handle<Behaviour> behaviour_;
};

}  // namespace platform
