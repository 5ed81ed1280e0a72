/*
 * Builds the panel hidden and gives the Exception_handle pointers to its message label and its
 * veil; the button keeps a reference to the handle, which must therefore outlive it.
 */
#include "ui/Error_Panel.h"

#include "ui/Ui_Build.h"

void build_error_panel(platform::Canvas& canvas, Exception_handle& handle) {
    platform::Image& veil = ui_box(canvas.object(), "Error_Panel", ui_fill, ui_color::veil);
    platform::Game_Object& panel = veil.object();
    platform::Game_Object& box =
        ui_frame(panel, "Box", ui_at({0.5f, 0.5f}, {1200, 640}), art::Ui_Frame::panel).object();
    ui_label(box, "Title", ui_at({0.5f, 0}, {1100, 50}, {0, 24}), "出错了", 36, ui_color::warning);
    handle.exepat_txt = &ui_label(box, "Message", ui_at({0.5f, 0}, {1120, 420}, {0, 90}), "", 22, ui_color::text,
                                  platform::Text_Align::top_left);
    ui_button(box, "Skip_Error", ui_at({0.5f, 1}, {260, 80}, {0, -28}), "继续", [&handle] { handle.Skip_Error(); });
    // The veil is the parent of the box, so switching this one object shows or hides both.
    handle.exepat_txt_part = &panel;
    panel.set_active(false);
}
