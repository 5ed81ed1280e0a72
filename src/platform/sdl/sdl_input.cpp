/*
 * Translates one SDL event per call into calls on the engine's Input and keeps no state of its
 * own. Keys pass through a lookup that gives nothing for a key the engine does not name, and such
 * events are dropped. Event types not handled here are ignored.
 */
#include "platform/sdl/sdl_input.h"

#include <optional>

namespace platform::sdl {
namespace {

// Letters and digits are mapped by offset, so Key must list a to z and digit_0 to digit_9 without
// gaps and in order: SDLK_c is two past SDLK_a and becomes Key::a + 2.
std::optional<Key> key_for(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::a) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::digit_0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_F8: return Key::f8;
        case SDLK_F9: return Key::f9;
        case SDLK_F11: return Key::f11;
        case SDLK_SPACE: return Key::space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_TAB: return Key::tab;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        default: return std::nullopt;
    }
}

}  // namespace

void feed_event(Input& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            input.move_pointer({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // The pointer moves first, so that the press or release lands where the button event
            // happened even if no motion event came before it.
            input.move_pointer({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.press_pointer();
            else
                input.release_pointer();
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its amounts with the opposite sign; the factor of -1 turns
            // them back.
            const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            input.scroll(notches * Input::scroll_per_notch);
            break;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so holding it counts as one press.
            if (auto key = key_for(e.key.keysym.sym); key && !e.key.repeat) input.press_key(*key);
            break;
        case SDL_KEYUP:
            if (auto key = key_for(e.key.keysym.sym)) input.release_key(*key);
            break;
        case SDL_TEXTINPUT:
            input.type_text(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace platform::sdl
