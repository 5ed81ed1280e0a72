#pragma once
// A reference that knows when its target is gone. Objects the game points at
// (cats, rooms, items) are reached through these so a destroyed one is never touched.
#include <memory>

namespace platform {

// Owned by every object and behaviour; handles watch it.
using Life_Token = std::shared_ptr<const bool>;

// The owner's token, made on first use: an owner nobody points at never pays for one.
inline const Life_Token& life_token(Life_Token& token) {
    if (!token) token = std::make_shared<const bool>(true);
    return token;
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, const Life_Token& token) : target_(target), token_(token) {}

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Identity, even after the target is gone: lists of handles stay searchable.
    const void* address() const { return target_; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.target_ == b.target_; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace platform
