#pragma once
// Closing the window from the colony asks first: save and quit, quit without
// saving, or stay. The colony holds still while the question is open. A save that
// fails keeps the game open and says so, so that nothing is lost unasked. When the
// system ends the program there is nobody to ask: the colony is saved.
#include "platform/scene.h"
#include "platform/widgets/label.h"

class Quit_Prompt : public platform::Behaviour {
public:
    platform::Game_Object* panel_modle = nullptr;
    platform::Label* Message_text = nullptr;

    static constexpr const char* question = "退出前保存游戏吗？";
    static constexpr const char* save_failed = "保存失败，游戏没有退出";

    void start() override;
    void on_destroy() override;

    // The window's close button.
    void Ask();
    void Save_And_Quit();
    void Quit_Without_Saving();
    void Cancel();
    // A logout or shutdown: saved as Save_And_Quit does, and the program ends even if it failed.
    void Save_On_Terminate();

    bool Is_Open() const { return panel_modle && panel_modle->active_self(); }

private:
    void Close(bool resume);
    void Resolve_Battle();
    float speed_before_ = 1;
};
