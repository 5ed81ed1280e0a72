#pragma once
// The handlers of a widget event, called in the order they were added. A
// handler may add or remove handlers (itself included) while the list runs:
// removed ones are not called again, added ones wait for the next invoke.
// Entries live in a deque so adding never moves the handler that is running,
// and removal only marks an entry until the outermost invoke is done.
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace platform {

using Listener_Id = int;

template <class... Args>
class Listener_List {
public:
    using Listener = std::function<void(Args...)>;

    Listener_Id add(Listener listener) {
        entries_.push_back({next_id_, std::move(listener), false});
        return next_id_++;
    }
    void remove(Listener_Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        compact();
    }
    void clear() {
        for (auto& e : entries_) e.removed = true;
        compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

    void invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i)
            if (!entries_[i].removed) entries_[i].fn(args...);
        --depth_;
        compact();
    }

private:
    struct Entry {
        Listener_Id id;
        Listener fn;
        bool removed;
    };
    void compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> entries_;
    Listener_Id next_id_ = 1;
    int depth_ = 0;
};

}  // namespace platform
