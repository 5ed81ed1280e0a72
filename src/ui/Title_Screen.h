#pragma once
// The widgets of the title scene and the panel that drives them.
#include "core/Exception_handle.h"
#include "ui/Main_Panel.h"

Main_Panel& build_title_screen(platform::Scene& scene, Exception_handle& errors);
