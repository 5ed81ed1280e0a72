/*
 * Keeps one entry per picture and moves it from unpainted through painting to painted, by an
 * atomic claim that a single thread can win. The drawing thread claims in settle() when a picture
 * is asked for; painter threads claim what paint_ahead() has queued. Pixels painted ahead count
 * against a byte limit until the drawing thread takes them, which lets the painters go on. A
 * release frees the pixels but leaves the state painted, so pixels() paints such an entry again
 * without a claim.
 */
#include "platform/render/sprite_registry.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/log.h"

namespace platform {
namespace {

enum State : int { unpainted, painting, painted };

// A big picture's own painting already spreads over a few threads.
constexpr unsigned most_painters = 3;

}  // namespace

struct Sprite_Registry::Entry {
    std::string key;
    Bitmap_Generator generator;
    bool derived = false;
    // Written by the thread that claimed the entry, read by others once painted.
    std::unique_ptr<Bitmap> image;
    Pixel_Rect opaque;
    bool opaque_found = false;  // a picture painted again after a release is the same
    std::string complaint;  // a painter's, logged by the drawing thread
    std::atomic<int> state{unpainted};
    std::atomic<bool> untaken{false};  // painted ahead, not yet asked for
    bool released = false;  // drawing thread only
    bool queued = false;    // under the painters' lock

    // In place, so that pointers handed out before a release stay good.
    void paint() {
        // An entry without a generator gets a blank picture, since calling an empty std::function
        // would throw.
        Bitmap made = generator ? generator() : Bitmap{};
        // The sign test is needed beside the size test: -2 by -2 wraps to 4 as size_t, so four
        // pixels would match.
        if (made.pixels.size() != static_cast<size_t>(made.width) * static_cast<size_t>(made.height) || made.width < 0 ||
            made.pixels_per_unit <= 0) {
            complaint = "sprite " + key + " painted a malformed image";
            made = Bitmap{};
        }
        if (!image) image = std::make_unique<Bitmap>();
        *image = std::move(made);
        released = false;
        // Widened before multiplying, so that a huge picture can't overflow int. 256 by 256 is
        // just big enough, 256 by 255 is not.
        if (!opaque_found && static_cast<long long>(image->width) * image->height >= big_picture_pixels)
            opaque = largest_opaque_rect(*image);
        opaque_found = true;
    }
};

struct Sprite_Registry::Painters {
    std::mutex lock;
    std::condition_variable work, done;
    std::deque<Entry*> queue;  // in the order asked: just ahead of the drawing thread
    std::vector<std::thread> threads;
    size_t untaken_bytes = 0;
    bool allowed = false, stopping = false;

    ~Painters() { stop(); }

    void start() {
        // At least one painter and at most three: 8 cores clamp to 4 and give 3, while an unknown
        // count, reported as 0, gives 1.
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2u, most_painters + 1) - 1;
        while (threads.size() < wanted) {
            try {
                threads.emplace_back([this] { run(); });
            } catch (const std::system_error&) {
                break;  // fewer painters, or none: pictures are still painted on first use
            }
        }
    }

    void stop() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        work.notify_all();
        // Joined without the lock, because a painter needs it to finish its picture and to see
        // stopping.
        for (auto& t : threads) t.join();
        threads.clear();
        std::lock_guard guard(lock);
        // What was still queued is dropped, and its flag cleared so that paint_ahead() can queue
        // it again.
        for (Entry* e : queue) e->queued = false;
        queue.clear();
        stopping = false;
    }

    // The drawing thread has it now: room for more.
    void taken(Entry& e) {
        {
            std::lock_guard guard(lock);
            // Only the first call finds the flag set, so the bytes are subtracted once.
            if (!e.untaken.exchange(false)) return;
            untaken_bytes -= e.image->pixels.size() * sizeof(Rgba8);
        }
        work.notify_all();
    }

    void run() {
        for (;;) {
            Entry* e = nullptr;
            {
                std::unique_lock guard(lock);
                work.wait(guard, [this] { return stopping || (!queue.empty() && untaken_bytes < Sprite_Registry::most_untaken_bytes); });
                if (stopping) return;
                e = queue.front();
                queue.pop_front();
                e->queued = false;
            }
            int expected = unpainted;
            // The drawing thread may have claimed the picture while it sat in the queue; then
            // nothing is left to do here.
            if (!e->state.compare_exchange_strong(expected, painting)) continue;
            e->paint();
            {
                std::lock_guard guard(lock);
                // Counted and flagged before the state says painted, so a thread that sees painted
                // also sees untaken and gives the bytes back. Holding the lock keeps a waiter in
                // settle() from missing the wake-up between its test and its sleep.
                untaken_bytes += e->image->pixels.size() * sizeof(Rgba8);
                e->untaken.store(true);
                e->state.store(painted);
            }
            done.notify_all();
        }
    }
};

Sprite_Registry::Sprite_Registry() : painters_(std::make_unique<Painters>()) {}

// The painters hold bare pointers to entries, so their threads are joined before the entries go.
Sprite_Registry::~Sprite_Registry() { painters_.reset(); }

Sprite_Id Sprite_Registry::add(std::string_view key, Bitmap_Generator generator) {
    return add_entry(key, std::move(generator), false);
}

Sprite_Id Sprite_Registry::add_derived(std::string_view key, Bitmap_Generator generator) {
    return add_entry(key, std::move(generator), true);
}

Sprite_Id Sprite_Registry::add_entry(std::string_view key, Bitmap_Generator generator, bool derived) {
    if (Sprite_Id known = find(key); known != no_sprite) return known;
    auto e = std::make_unique<Entry>();
    e->key = std::string(key);
    e->generator = std::move(generator);
    e->derived = derived;
    // Each entry has its own allocation, so the painters' pointers stay good when the vector
    // grows.
    entries_.push_back(std::move(e));
    const auto id = static_cast<Sprite_Id>(entries_.size());
    ids_.emplace(std::string(key), id);
    return id;
}

Sprite_Id Sprite_Registry::find(std::string_view key) const {
    auto found = ids_.find(key);
    return found == ids_.end() ? no_sprite : found->second;
}

Sprite_Registry::Entry* Sprite_Registry::entry(Sprite_Id id) const {
    // Ids start at 1, so id 3 is entries_[2]; an id outside the list gives null.
    return id > 0 && static_cast<size_t>(id) <= entries_.size() ? entries_[static_cast<size_t>(id) - 1].get() : nullptr;
}

void Sprite_Registry::settle(Entry& e) {
    if (e.state.load(std::memory_order_acquire) != painted) {
        int expected = unpainted;
        if (e.state.compare_exchange_strong(expected, painting)) {
            e.paint();
            e.state.store(painted, std::memory_order_release);
        } else {
            // The claim was lost to a painter, so sleep until it has finished this picture.
            std::unique_lock guard(painters_->lock);
            painters_->done.wait(guard, [&e] { return e.state.load() == painted; });
        }
    }
    if (e.untaken.load()) painters_->taken(e);
    if (!e.complaint.empty()) {
        log_error(e.complaint);
        e.complaint.clear();
    }
}

const Bitmap* Sprite_Registry::image(Sprite_Id id) {
    Entry* e = entry(id);
    if (!e) return nullptr;
    settle(*e);
    return e->image.get();
}

const Bitmap* Sprite_Registry::pixels(Sprite_Id id) {
    Entry* e = entry(id);
    if (!e) return nullptr;
    settle(*e);
    if (e->released) {
        e->paint();
        settle(*e);  // for its complaint
    }
    return e->image.get();
}

void Sprite_Registry::release_pixels(Sprite_Id id) {
    Entry* e = entry(id);
    if (!e || e->state.load(std::memory_order_acquire) != painted || e->released || e->image->empty()) return;
    // Must come before the pixels go, as taken() subtracts their size from the untaken bytes.
    if (e->untaken.load()) painters_->taken(*e);
    // Swapped with an empty vector because clear() would keep the memory.
    std::vector<Rgba8>().swap(e->image->pixels);
    e->released = true;
}

Pixel_Rect Sprite_Registry::opaque_part(Sprite_Id id) {
    // image() paints first if need be, so the rectangle is settled before it is read.
    return image(id) ? entry(id)->opaque : Pixel_Rect{};
}

bool Sprite_Registry::generated(Sprite_Id id) const {
    const Entry* e = entry(id);
    return e && e->state.load(std::memory_order_acquire) == painted;
}

const std::string& Sprite_Registry::key(Sprite_Id id) const {
    static const std::string none;
    const Entry* e = entry(id);
    return e ? e->key : none;
}

void Sprite_Registry::paint_ahead(std::span<const Sprite_Id> ids) {
    bool added = false;
    {
        std::lock_guard guard(painters_->lock);
        for (const Sprite_Id id : ids) {
            Entry* e = entry(id);
            if (!e || e->derived || e->queued || e->state.load() != unpainted) continue;
            e->queued = true;
            painters_->queue.push_back(e);
            added = true;
        }
    }
    // While painting ahead is off the queue just holds the requests; allow_painting_ahead(true)
    // starts on them.
    if (!added || !painters_->allowed) return;
    painters_->start();
    painters_->work.notify_all();
}

void Sprite_Registry::allow_painting_ahead(bool allowed) {
    if (allowed == painters_->allowed) return;
    painters_->allowed = allowed;
    if (!allowed) {
        painters_->stop();
        return;
    }
    bool waiting = false;
    {
        std::lock_guard guard(painters_->lock);
        waiting = !painters_->queue.empty();
    }
    if (!waiting) return;
    painters_->start();
    painters_->work.notify_all();
}

}  // namespace platform
