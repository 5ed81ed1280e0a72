#pragma once
// The room-upgrade window: the next level's description and what it costs against
// the stock, and the button that pays for it. A room with no level above it opens
// nothing. The rule itself lives in Room_Upgrade; this only shows and confirms it.
#include <array>
#include <optional>

#include "platform/scene.h"
#include "platform/widgets/widgets.h"
#include "rooms/Room_Upgrade.h"
#include "ui/Up_level_dialog.h"

class Up_level_panel : public platform::Behaviour, public Up_level_dialog {
public:
    platform::Game_Object* panel_modle = nullptr;
    platform::Label* descrip_text = nullptr;
    std::array<platform::Label*, 2> cost_texts{};
    platform::Button* confirm_btn = nullptr;
    // Names what is still missing after a refused press.
    platform::Label* missing_text = nullptr;
    Room_name room = Room_name::资源转换;
    int level = 0;
    std::optional<Upgrade_Offer> offer;

    void Build(platform::Game_Object& canvas_root);
    void Open_up_level(Room_name kind) override;
    bool Is_Open() const override { return panel_modle && panel_modle->active_self(); }
    void Close() override;
    // The confirm button: true when the room gained its level.
    bool Confirm();

private:
    void Show();
};
