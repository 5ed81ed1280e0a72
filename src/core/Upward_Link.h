#pragma once
// A lower folder that must call a higher one owns an interface and derives it from
// this; the higher object registers itself while it lives, so that includes keep
// pointing down. One object of each interface at a time: the running scene's.
template <class Interface>
class Upward_Link {
public:
    // The registered object, or none.
    static Interface* Current() { return current_; }

protected:
    Upward_Link() = default;
    ~Upward_Link() { Unlink(); }
    Upward_Link(const Upward_Link&) = delete;
    Upward_Link& operator=(const Upward_Link&) = delete;

    void Link() { current_ = static_cast<Interface*>(this); }
    void Unlink() {
        if (current_ == static_cast<Interface*>(this)) current_ = nullptr;
    }

private:
    inline static Interface* current_ = nullptr;
};
