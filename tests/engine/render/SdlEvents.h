/*
 * Builds SDL_Event values by filling the union member that matches the event type, without going
 * through SDL's event queue.
 */
#pragma once

#include <SDL.h>

// SDL events as a window gets them, made up for tests that feed WindowEvents.
namespace engine_test {

inline SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                       Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        // The order is type, timestamp, window, mouse, button state, x, y, then relative x and y;
        // the button argument goes unused here.
        e.motion = {type, 0, 1, which, 0, x, y, 0, 0};
    } else {
        e.button.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

inline SDL_Event Wheel(int notches, bool flipped = false) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    // A flipped wheel keeps y as given; only the direction tells the reader to negate it.
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    // SDL reports touch positions as fractions of the window, 0 to 1, not pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

inline SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    // Longer text is cut to fit the event's fixed array, terminator included.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

inline SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

inline SDL_Event Resized(int width, int height) {
    SDL_Event e = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    e.window.data1 = width;
    e.window.data2 = height;
    return e;
}

}  // namespace engine_test
