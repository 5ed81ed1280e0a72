#pragma once
// The title screen: start or continue the colony, begin anew, clear the save, quit,
// the like button and the tutorial video. Continue is offered only when a game was
// saved; the video button only when its address is a plain web address.
#include <string>

#include "platform/scene.h"
#include "platform/widgets/label.h"

class Main_Panel : public platform::Behaviour {
public:
    Main_Panel();

    platform::Label* Version_Txt = nullptr;
    platform::Label* save_notice_txt = nullptr;  // says when the save was damaged and which copy was loaded
    bool Had_Achidata = false;
    platform::Game_Object* Continue_btn = nullptr;
    platform::Game_Object* play_Panel = nullptr;
    platform::Game_Object* clear_Panel = nullptr;  // asks before the save is cleared
    platform::Label* clear_Title = nullptr;        // its question: clearing, or a new colony
    platform::Label* clear_Confirm_text = nullptr;
    platform::Game_Object* Dianzhang_btn = nullptr;
    platform::Game_Object* video_btn = nullptr;
    std::string video_url;  // the build's setting unless changed
    bool play_after_clear = false;

    void start() override;

    void Click_Play_btn();
    void Continue_game();
    // With a save present it asks first, as clearing does; the new colony starts on the confirmation.
    void New_Paly_Game();
    void Player_Game();
    // Asks first; only the confirmation clears, and the colony is kept aside.
    void Clear_Achidata();
    void Confirm_Clear();
    void Cancel_Clear();
    void Exit_Game();
    void Click_Dianzhang();
    // True when the address went to the browser.
    bool open_url();
    void Close_play_Panel();

private:
    void Ask_To_Clear(bool then_play);
    void Show_Saved_Game(bool had);
    void Show_Save_Notice();
};
