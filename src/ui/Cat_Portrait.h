#pragma once
// A cat's likeness in a list row: the pictures its model on the ship draws, with
// their tints, laid out where the model lays them and fitted into the widget, so a
// row shows the cat as the player sees it walking about.
#include <vector>

#include "platform/scene.h"
#include "platform/widgets/widgets.h"
#include "ui/Ui_Build.h"

class Cat_Modle;

class Cat_Portrait : public platform::Behaviour {
public:
    static Cat_Portrait& Build(platform::Game_Object& parent, const Ui_Place& place);
    // Shows the model as it is drawn now; nothing without one.
    void Show(const Cat_Modle* model);
    // The images in use, back to front.
    const std::vector<platform::Image*>& Layers() const { return shown_; }

private:
    std::vector<platform::Image*> layers_;
    std::vector<platform::Image*> shown_;
};
