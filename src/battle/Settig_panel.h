#pragma once
// The battle's settings: opening stops the field, closing gives back the time
// scale it found (a timed-out field stays frozen), and leaving ends the battle.
#include "core/SigleManger.h"

class Settig_panel : public SigleManger_Mono<Settig_panel> {
public:
    platform::Game_Object* panel_modle = nullptr;

    void update() override;
    void open_panel();
    void Close_panel();
    void Exit_battale();
    bool Is_Open() const { return panel_modle && panel_modle->active_self(); }

private:
    float scale_found_ = 1;
};
