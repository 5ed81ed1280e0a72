#pragma once
// The two single-instance bases of the game's managers. The plain one is created
// on first use; the scene one is the manager object of the running scene, and its
// instance goes away with its scene so that every scene (and test) starts clean.
#include <memory>

#include "platform/scene.h"

template <class T>
class SigleManger {
public:
    static T& instatnce() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    // Tests start from a fresh instance.
    static void reset_instance() { _instance.reset(); }

protected:
    inline static std::unique_ptr<T> _instance;
};

template <class T>
class SigleManger_Mono : public platform::Behaviour {
public:
    static T* Instance() { return _instance.get(); }

    // A second manager object of the same kind removes itself; the first stays.
    void awake() override {
        T* existing = _instance.get();
        if (existing && existing != this && !existing->object().is_destroyed()) {
            scene().destroy(object());
            return;
        }
        _instance = scene().template find<T>()->template handle_as<T>();
        Init_Instance();
    }

protected:
    // The one slot the base adds: runs when the manager object is created.
    virtual void Init_Instance() {}

private:
    inline static platform::Handle<T> _instance;
};
