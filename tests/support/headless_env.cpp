// Every test binary runs without a display or a sound card, whatever the shell says.
#include <cstdlib>

namespace {

const bool headless_drivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

}  // namespace
