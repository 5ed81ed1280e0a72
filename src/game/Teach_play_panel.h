#pragma once
// The tour of a first game: a layer over the colony that stops it, shows one step
// at a time with its text typed out, lights the rooms the step names and opens
// the panels it talks about. Any press on the layer completes the typing or, once
// typed, moves on; the skip button ends it at once. Ending either way takes back
// every light and panel, resumes the colony and marks the tour done.
//
// It lives beside the settings window rather than with the interface shell: it
// lights rooms and stops the colony, which the shell may not reach.
#include <string>
#include <vector>

#include "game/Teach_Step_Actions.h"
#include "platform/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"

class Teach_play_panel : public platform::Behaviour {
public:
    std::vector<platform::Game_Object*> Part_list;  // one per step; its second child carries the text
    int Cur_index = 0;
    platform::Label* Cur_text = nullptr;
    bool show_text = false;

    platform::Game_Object* panel_modle = nullptr;  // the layer over the colony
    platform::Button* Skip_btn = nullptr;
    platform::Canvas* canvas = nullptr;
    std::vector<std::string> texts;  // the full text of each step
    // The player's window keeps the finished tour in the save at once; other runs
    // leave it to the game save.
    bool write_completion = false;

    static constexpr float type_seconds = 1;

    void update() override;

    void Enbale_teach();
    void Enbale_part(int index);
    void Skip_teach();
    // A battle covers the colony: a tour on screen steps aside for it and comes back,
    // the colony stopped again, at the return.
    void Step_Aside(bool battle_on);

    bool Is_Shown() const { return panel_modle && panel_modle->active_self(); }
    bool Was_Started() const { return started_; }
    bool Is_Finished() const { return finished_; }
    int Steps_Shown() const { return steps_shown_; }
    double End_clock() const { return end_clock_; }
    const Teach_Marks& Marks() const { return marks_; }

private:
    void End_teach();
    void Start_Typing();
    void Type_Up_To(size_t code_points);
    bool Hits_Layer(platform::Vec2 window_point) const;

    Teach_Marks marks_;
    bool started_ = false;
    bool finished_ = false;
    bool aside_ = false;
    int steps_shown_ = 0;
    double end_clock_ = 0;
    float typed_time_ = 0;
    size_t total_points_ = 0;  // code points of the step's text
    size_t typed_points_ = 0;
    size_t typed_bytes_ = 0;
};
