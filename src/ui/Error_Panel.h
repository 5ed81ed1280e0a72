#pragma once
// The error panel: a veil over the screen, the message box and its dismiss button,
// wired to the log watcher. Built last so that it covers every other widget; the
// watcher itself is made first, so it hears errors from everything built between.
#include "core/Exception_handle.h"
#include "platform/widgets/canvas.h"

void build_error_panel(platform::Canvas& canvas, Exception_handle& handle);
