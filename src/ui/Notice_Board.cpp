/*
 * Shows notices one at a time: Show queues a text, Next moves the front one to the label, and
 * update counts down real time and calls Next again. A left_ above zero means the board is busy.
 */
#include "ui/Notice_Board.h"

#include "platform/log.h"
#include "ui/Ui_Build.h"

void Notice_Board::Tell(std::string notice) {
    platform::log_info(notice);
    if (Notice_Board* board = Instance()) board->Show(std::move(notice));
}

void Notice_Board::Show(std::string notice) {
    if (current_ == notice && left_ > 0) {
        left_ = shown_seconds;  // the same press again: keep it up, don't queue a copy
        return;
    }
    // Listeners are told before the move empties the text, so they also hear notices that are
    // later dropped from the queue.
    on_shown.invoke(notice);
    waiting_.push_back(std::move(notice));
    // With one notice up, six different new ones leave the last four waiting.
    if (waiting_.size() > most_waiting) waiting_.pop_front();
    if (left_ <= 0) Next();
}

void Notice_Board::update() {
    if (left_ <= 0) return;
    left_ -= time().unscaled_delta_time;
    if (left_ <= 0) Next();
}

void Notice_Board::Next() {
    if (waiting_.empty()) {
        current_.clear();
        if (root) root->set_active(false);
        return;
    }
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    left_ = shown_seconds;
    if (text) text->text = current_;
    if (root) root->set_active(true);
}

Notice_Board& build_notice_board(platform::Game_Object& canvas_root) {
    auto& board = canvas_root.scene().create("Notice_Board", &canvas_root).add<Notice_Board>();
    auto& back = ui_box(canvas_root, "Notice", ui_at({0.5f, 0}, {1100, 56}, {0, 96}), {0.06f, 0.08f, 0.14f, 0.96f});
    // Pointer presses pass through the strip to what lies beneath.
    back.raycast_target = false;
    board.root = &back.object();
    board.text = &ui_label(back.object(), "Notice_text", ui_fill, "", 28, ui_color::text);
    board.text->wrap = false;
    back.object().set_active(false);
    return board;
}
