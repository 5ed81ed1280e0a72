#pragma once
// The colony's one line of news under the top bar: a death, a refused press. A
// player may have no sound device, so every refusal that plays a sound also says
// why here. Notices queue and each stays a few seconds of real time, so they are
// read while the colony is stopped too; listeners (the run report) hear every one.
#include <deque>
#include <string>

#include "core/SigleManger.h"
#include "platform/widgets/label.h"
#include "platform/widgets/listener_list.h"

class Notice_Board : public SigleManger_Mono<Notice_Board> {
public:
    static constexpr float shown_seconds = 4;
    static constexpr size_t most_waiting = 4;  // older ones give way, so a burst never lags behind

    platform::Label* text = nullptr;
    platform::Game_Object* root = nullptr;
    platform::Listener_List<const std::string&> on_shown;

    // Logs the text and shows it when the board is free; a no-op without a board.
    static void Tell(std::string notice);
    void Show(std::string notice);
    void update() override;

    const std::string& Current() const { return current_; }

private:
    void Next();

    std::deque<std::string> waiting_;
    std::string current_;
    float left_ = 0;
};

// Under the top bar, over the colony and under the room panels' veil.
Notice_Board& build_notice_board(platform::Game_Object& canvas_root);
