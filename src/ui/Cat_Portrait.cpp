#include "ui/Cat_Portrait.h"

#include <algorithm>

#include "genetics/Cat_Modle.h"
#include "platform/engine.h"

namespace {

struct Layer {
    const platform::Sprite_Renderer* renderer;
    platform::Vec2 low, size;  // in the model's units, y up
};

}  // namespace

Cat_Portrait& Cat_Portrait::Build(platform::Game_Object& parent, const Ui_Place& place) {
    return ui_node(parent, "Cat_Portrait", place).add<Cat_Portrait>();
}

void Cat_Portrait::Show(const Cat_Modle* model) {
    std::vector<Layer> layers;
    auto& sprites = scene().engine().sprites();
    const auto take = [&](const platform::Sprite_Renderer* r) {
        if (!r || r->sprite == platform::no_sprite) return;
        const platform::Bitmap* image = sprites.image(r->sprite);
        if (!image || image->empty()) return;
        const platform::Game_Object& node = r->object();
        const platform::Vec2 size{image->world_size().x * node.local_scale.x, image->world_size().y * node.local_scale.y};
        const platform::Vec2 at{node.local_position.x, node.local_position.y};
        layers.push_back({r, at - platform::Vec2{image->pivot.x * size.x, image->pivot.y * size.y}, size});
    };
    if (model) {
        // The parts, without the silhouette shown behind walls or the carried item.
        for (const Cat_Modle_Part* part : {&model->Tail_part, &model->Hand_L_part, &model->Body_part, &model->Hand_R_part,
                                           &model->Bear_part, &model->Head_part, &model->Eye_part})
            for (const platform::Sprite_Renderer* r : {part->Color_sprite, part->Draw_sprite, part->Outline_sprite}) take(r);
        take(model->Back_Acc);
        take(model->Head_Acc);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.renderer->order_in_layer < b.renderer->order_in_layer;
    });

    platform::Vec2 low = layers.empty() ? platform::Vec2{} : layers.front().low;
    platform::Vec2 high = layers.empty() ? platform::Vec2{} : layers.front().low + layers.front().size;
    for (const Layer& layer : layers) {
        low = {std::min(low.x, layer.low.x), std::min(low.y, layer.low.y)};
        high = {std::max(high.x, layer.low.x + layer.size.x), std::max(high.y, layer.low.y + layer.size.y)};
    }
    const platform::Vec2 box = object().get<platform::Rect_Transform>()->size;
    const platform::Vec2 extent = high - low;
    const float scale = extent.x > 0 && extent.y > 0 ? std::min(box.x / extent.x, box.y / extent.y) : 0;
    const platform::Vec2 margin = (box - extent * scale) * 0.5f;

    while (layers_.size() < layers.size()) {
        auto& image = ui_box(object(), "layer", ui_at({0, 0}, {0, 0}), {1, 1, 1, 1});
        image.raycast_target = false;
        layers_.push_back(&image);
    }
    shown_.clear();
    for (size_t i = 0; i < layers_.size(); ++i) {
        platform::Image& image = *layers_[i];
        image.object().set_active(i < layers.size());
        if (i >= layers.size()) continue;
        const Layer& layer = layers[i];
        image.sprite = layer.renderer->sprite;
        image.color = layer.renderer->color;
        auto* rt = image.object().get<platform::Rect_Transform>();
        rt->size = layer.size * scale;
        // The widget's y runs down from its top.
        rt->offset = {margin.x + (layer.low.x - low.x) * scale, margin.y + (high.y - layer.low.y - layer.size.y) * scale};
        shown_.push_back(&image);
    }
}
