// The key-code table: letters, digits and punctuation by what they type on a US layout, the rest by name.
#include "platform/backend/sdl_gl/sdl_keys.h"

#include "platform/bsl_input.h"

namespace bsl {

// The ranges rely on SDL numbering A to Z, 1 to 9 and F1 to F12 contiguously. For example,
// SDL_SCANCODE_C is A plus 2 and gives 'c', and F5 gives K_F1 plus 4. Scancodes name physical
// positions, so a letter is what the key at that place types on a US layout, always lower case.
// Shift arrives separately as a modifier.
int TranslateScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'a' + (scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return K_F1 + (scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    // SDL places 0 after 9, outside the 1 to 9 range, so it needs its own case.
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_SPACE: return ' ';
    case SDL_SCANCODE_MINUS: return '-';
    case SDL_SCANCODE_EQUALS: return '=';
    case SDL_SCANCODE_LEFTBRACKET: return '[';
    case SDL_SCANCODE_RIGHTBRACKET: return ']';
    case SDL_SCANCODE_BACKSLASH: return '\\';
    case SDL_SCANCODE_SEMICOLON: return ';';
    case SDL_SCANCODE_APOSTROPHE: return '\'';
    case SDL_SCANCODE_GRAVE: return '`';
    case SDL_SCANCODE_COMMA: return ',';
    case SDL_SCANCODE_PERIOD: return '.';
    case SDL_SCANCODE_SLASH: return '/';
    case SDL_SCANCODE_ESCAPE: return K_ESCAPE;
    case SDL_SCANCODE_UP: return K_UP;
    case SDL_SCANCODE_DOWN: return K_DOWN;
    case SDL_SCANCODE_LEFT: return K_LEFT;
    case SDL_SCANCODE_RIGHT: return K_RIGHT;
    case SDL_SCANCODE_LSHIFT: return K_SHIFT_L;
    case SDL_SCANCODE_RSHIFT: return K_SHIFT_R;
    case SDL_SCANCODE_LCTRL: return K_CTRL_L;
    case SDL_SCANCODE_RCTRL: return K_CTRL_R;
    case SDL_SCANCODE_LALT: return K_ALT_L;
    case SDL_SCANCODE_RALT: return K_ALT_R;
    case SDL_SCANCODE_TAB: return K_TAB;
    // The main Return key and the keypad Enter both give K_ENTER.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return K_ENTER;
    case SDL_SCANCODE_BACKSPACE: return K_BACKSPACE;
    case SDL_SCANCODE_INSERT: return K_INSERT;
    case SDL_SCANCODE_DELETE: return K_DELETE;
    case SDL_SCANCODE_PAGEUP: return K_PAGEUP;
    case SDL_SCANCODE_PAGEDOWN: return K_PAGEDOWN;
    case SDL_SCANCODE_HOME: return K_HOME;
    case SDL_SCANCODE_END: return K_END;
    case SDL_SCANCODE_PAUSE: return K_PAUSE;
    case SDL_SCANCODE_CAPSLOCK: return K_CAPSLOCK;
    // Returning 0 makes Translate drop the key event.
    default: return 0;
  }
}

}  // namespace bsl
