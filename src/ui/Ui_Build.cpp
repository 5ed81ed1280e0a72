/*
 * Creates the basic widgets the panels are put together from. The helpers build on each other:
 * ui_node makes the placed object, ui_box adds an image, ui_frame gives it a sprite, and ui_button
 * adds a click handler and a caption. Ui_Column stacks an object's children downwards.
 */
#include "ui/Ui_Build.h"

#include "platform/engine.h"

using namespace platform;

Game_Object& ui_node(Game_Object& parent, std::string name, const Ui_Place& place) {
    Game_Object& node = parent.scene().create(std::move(name), &parent);
    auto& rt = node.add<Rect_Transform>();
    // A filling node stretches with its parent, so the other place values are not read.
    if (place.fill) {
        rt.stretch();
    } else {
        rt.set_anchor(place.anchor);
        rt.pivot = place.pivot;
        rt.offset = place.offset;
        rt.size = place.size;
    }
    return node;
}

Image& ui_box(Game_Object& parent, std::string name, const Ui_Place& place, Color color) {
    auto& image = ui_node(parent, std::move(name), place).add<Image>();
    image.color = color;
    return image;
}

Image& ui_frame(Game_Object& parent, std::string name, const Ui_Place& place, art::Ui_Frame frame) {
    // White leaves the sprite's own colours unchanged; a caller may tint it afterwards, as
    // Gene_Item_show does.
    Image& image = ui_box(parent, std::move(name), place, {1, 1, 1, 1});
    image.sprite = art::ui_frame_sprite(parent.scene().engine().sprites(), frame);
    return image;
}

Label& ui_label(Game_Object& parent, std::string name, const Ui_Place& place, std::string text, float font_size,
                Color color, Text_Align align) {
    auto& label = ui_node(parent, std::move(name), place).add<Label>();
    label.text = std::move(text);
    label.font_size = font_size;
    label.color = color;
    label.alignment = align;
    // Text takes no pointer hits, so a click on a caption reaches the button under it.
    label.raycast_target = false;
    return label;
}

Button& ui_button(Game_Object& parent, std::string name, const Ui_Place& place, std::string caption,
                  std::function<void()> on_click) {
    Image& face = ui_frame(parent, std::move(name), place, art::Ui_Frame::button);
    auto& button = face.object().add<Button>();
    button.on_click.add(std::move(on_click));
    ui_label(face.object(), "Text", ui_fill, std::move(caption), 30, ui_color::text);
    return button;
}

void Ui_Column::update() {
    float y = 0;
    // Heights of 92 with spacing 26 give offsets 0, 118 and 236. Hidden children take no space,
    // and as the offsets are set anew on each update, the rest close up when one is hidden.
    for (Game_Object* child : object().children()) {
        auto* rt = child->get<Rect_Transform>();
        if (!rt || !child->active_self()) continue;
        rt->offset.y = y;
        y += rt->size.y + spacing;
    }
}
