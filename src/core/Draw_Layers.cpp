/*
 * Registers the layer names back to front; the list must follow the enum's order.
 */
#include "core/Draw_Layers.h"

void Register_Draw_Layers() {
    using namespace draw_layer;
    platform::sorting_layers().set_order({names[Background], names[Default], names[Ship], names[Room], names[Item],
                                          names[Cat], names[Out_ship], names[Effect], names[UI]});
}
