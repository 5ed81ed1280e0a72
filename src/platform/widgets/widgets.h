#pragma once
// Everything a panel needs to build and read its widget tree.
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/scrollbar.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
