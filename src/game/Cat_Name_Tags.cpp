#include "game/Cat_Name_Tags.h"

#include <algorithm>
#include <optional>

#include "colony/Cat_Control.h"
#include "core/EventManager.h"
#include "game/Canvas_Point.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "ui/Text_Width.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr Vec2 tag_size{280, 30};
// Between names side by side: half a character and more, or two short names read as one.
constexpr float tag_gap = Cat_Name_Tags::font_size * 0.6f;

// Shared by awake() and on_destroy(), so that the listener removed names the same object and
// method as the one added.
Event_Listener<Cat_Control*> Listener(Cat_Name_Tags* tags, void (Cat_Name_Tags::*on)(Cat_Control*)) {
    return Event_Listener<Cat_Control*>::of(tags, on);
}

// Insertion sort that gives up after a few moves per entry, leaving the order to
// be sorted afresh.
template <class Less>
bool Mend_Order(std::vector<size_t>& order, const Less& less) {
    size_t budget = 4 * order.size() + 16;
    for (size_t i = 1; i < order.size(); ++i) {
        const size_t k = order[i];
        size_t j = i;
        for (; j > 0 && less(k, order[j - 1]); --j) {
            if (budget-- == 0) return false;
            order[j] = order[j - 1];
        }
        order[j] = k;
    }
    return true;
}

}  // namespace

void Cat_Name_Tags::awake() {
    auto& bus = EventManager::instatnce();
    bus.AddEvent("Cat_Spawn_Event", Listener(this, &Cat_Name_Tags::On_Spawn));
    bus.AddEvent("Dead_Cat_Action", Listener(this, &Cat_Name_Tags::On_Dead));
}

void Cat_Name_Tags::on_destroy() {
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Cat_Spawn_Event", Listener(this, &Cat_Name_Tags::On_Spawn));
    bus.RemoveEvent("Dead_Cat_Action", Listener(this, &Cat_Name_Tags::On_Dead));
}

void Cat_Name_Tags::start() {
    // Cats made before the layer existed raised their spawn event unheard.
    if (auto* game = Game_Manager::Instance())
        for (Cat_Control* cat : game->All_Cat) On_Spawn(cat);
}

void Cat_Name_Tags::Bind(platform::Canvas& canvas) { canvas_ = canvas.handle_as<platform::Canvas>(); }

platform::Label* Cat_Name_Tags::Tag_Of(const Cat_Control* cat) const {
    for (const Tag& tag : tags_)
        if (tag.key == cat) return tag.label;
    return nullptr;
}

void Cat_Name_Tags::On_Spawn(Cat_Control* cat) {
    // start() and the spawn event can both report the same cat; the second call finds the tag and
    // does nothing.
    if (!cat || Tag_Of(cat)) return;
    auto& label = ui_label(object(), "Cat_Name_Tag", ui_at({0, 0}, tag_size), cat->Data.Get_Cat_Name(), font_size,
                           ui_color::text, platform::Text_Align::bottom);
    // The offset then means the bottom middle of the name, which Natural_Rect() relies on. Without
    // wrapping the name stays one line high, as the stacking assumes.
    label.rect_transform().pivot = {0.5f, 1};
    label.wrap = false;
    label.object().set_active(false);  // until it has been placed
    // The raw pointer serves only for comparison, while the cat itself is reached through the
    // handle.
    tags_.push_back({cat, cat->handle_as<Cat_Control>(), &label});
}

void Cat_Name_Tags::On_Dead(Cat_Control* cat) {
    // Returns right after Drop(), which shifts the later entries down by one.
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i].key == cat) return Drop(i);
}

void Cat_Name_Tags::Drop(size_t index) {
    scene().destroy(tags_[index].label->object());
    tags_.erase(tags_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Cat_Name_Tags::update() {
    if (!camera_) {
        if (auto* camera = scene().find<platform::Camera>()) camera_ = camera->handle_as<platform::Camera>();
    }
    for (size_t i = tags_.size(); i-- > 0;) {
        // A cat removed without its death event still loses its tag.
        if (!tags_[i].cat || tags_[i].cat->object().is_destroyed()) Drop(i);
    }
    wanted_.clear();
    const Vec2 pointer = canvas_ ? canvas_->to_reference(scene().engine().input().pointer_position()) : Vec2{};
    const platform::Camera* camera = camera_.get();
    const platform::Canvas* canvas = canvas_.get();
    std::optional<Canvas_View> view;
    if (camera && camera->is_active() && canvas) view = View_Of(*camera, *canvas);
    platform::Rect natural;
    for (size_t i = 0; i < tags_.size(); ++i)
        if (Place(tags_[i], view ? &*view : nullptr, natural)) {
            const Vec2 d = tags_[i].label->rect_transform().offset - pointer;
            wanted_.push_back({i, natural, d.x * d.x + d.y * d.y});
        }
    if (wanted_ != laid_out_) {
        laid_out_.swap(wanted_);
        Keep_Apart();
    }
    Show_Placed();
}

platform::Rect Cat_Name_Tags::Natural_Rect(Tag& tag) const {
    const Vec2 bottom = tag.label->rect_transform().offset;
    if (tag.measured != tag.label->text) {
        tag.measured = tag.label->text;
        tag.width = Estimated_Text_Width(tag.measured, font_size) + tag_gap;
    }
    const float width = tag.width;
    return {bottom.x - width / 2, bottom.y - line_height, width, line_height};
}

// Nearest the pointer first, each on the lowest step clear of those placed before;
// ties keep roster order, so the layout is stable.
void Cat_Name_Tags::Keep_Apart() {
    Order_By_Pointer();
    steps_.assign(laid_out_.size(), -1);
    placed_.clear();
    for (size_t k : order_) {
        const int step = placed_.first_clear_step(laid_out_[k].natural, line_height, max_steps);
        if (step < 0) continue;
        platform::Rect r = laid_out_[k].natural;
        r.y -= static_cast<float>(step) * line_height;
        placed_.add(r);
        steps_[k] = step;
    }
}

// Cats move a little between layouts, so last time's order is nearly right: an
// insertion sort mends it in about one pass, where sorting afresh cost a crowd
// n log n every frame. An order far off (the pointer jumped) is sorted afresh.
void Cat_Name_Tags::Order_By_Pointer() {
    const auto nearer = [this](size_t a, size_t b) {
        const Wanted& x = laid_out_[a];
        const Wanted& y = laid_out_[b];
        return x.pointer_distance != y.pointer_distance ? x.pointer_distance < y.pointer_distance : x.tag < y.tag;
    };
    if (order_.size() == laid_out_.size() && Mend_Order(order_, nearer)) return;
    order_.resize(laid_out_.size());
    for (size_t k = 0; k < order_.size(); ++k) order_[k] = k;
    std::sort(order_.begin(), order_.end(), nearer);
}

// A tag is toggled only when its state changes: a toggle costs the whole scene a
// fresh look at what is shown.
void Cat_Name_Tags::Show_Placed() {
    for (size_t k = 0; k < laid_out_.size(); ++k) {
        platform::Label& label = *tags_[laid_out_[k].tag].label;
        const int step = steps_[k];
        label.object().set_active(step >= 0);
        if (step < 0) continue;
        label.rect_transform().offset.y -= static_cast<float>(step) * line_height;
        label.color.a = 1 - fade_per_step * static_cast<float>(step);
    }
}

bool Cat_Name_Tags::Place(Tag& tag, const Canvas_View* view, platform::Rect& natural) {
    platform::Game_Object& shown = tag.label->object();
    const Cat_Control& cat = *tag.cat;
    const platform::Game_Object* look = cat.trans_Modle;
    const bool visible = view && (look ? look->active_in_hierarchy() : cat.object().active_in_hierarchy());
    if (!visible) {
        shown.set_active(false);
        return false;
    }
    const Vec2 feet = (look ? look->position() : cat.object().position()).xy();
    tag.label->rect_transform().offset = World_To_Canvas(*view, feet + Vec2{0, above_feet});
    natural = Natural_Rect(tag);
    return true;
}

Cat_Name_Tags& build_cat_name_tags(platform::Canvas& canvas) {
    auto& tags = canvas.scene().create("Cat_Name_Tags", &canvas.object()).add<Cat_Name_Tags>();
    tags.Bind(canvas);
    return tags;
}
