// SDL scancodes to the platform's key codes (bsl_input.h).
#pragma once

#include <SDL2/SDL_scancode.h>

namespace bsl {

// 0 for a key that has no code.
int TranslateScancode(SDL_Scancode scancode);

}  // namespace bsl
