#pragma once
// SDL events into the engine's input state: pointer, wheel, keys and typed text.
#include <SDL.h>

#include "platform/input.h"

namespace platform::sdl {

void feed_event(Input& input, const SDL_Event& event);

}  // namespace platform::sdl
