// The SDL back end's key codes: the GUI's fixed numbers for the named keys, ASCII for printable keys.
#include "platform/backend/sdl_gl/sdl_keys.h"
#include "platform/bsl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace bsl::test {
namespace {

// Each row pairs a scancode with the key code TranslateScancode must return. Return and keypad
// Enter share one code, letters and digits give their lowercase ASCII character, and a scancode
// with no GUI key gives 0.
TEST(SdlKeys, ScancodesBecomeTheGuiKeyCodes) {
  const struct {
    SDL_Scancode Scancode;
    int Key;
  } cases[] = {
      {SDL_SCANCODE_TAB, 293},       {SDL_SCANCODE_RETURN, 294},    {SDL_SCANCODE_KP_ENTER, 294},
      {SDL_SCANCODE_ESCAPE, 257},    {SDL_SCANCODE_BACKSPACE, 295}, {SDL_SCANCODE_DELETE, 297},
      {SDL_SCANCODE_HOME, 300},      {SDL_SCANCODE_END, 301},       {SDL_SCANCODE_UP, 283},
      {SDL_SCANCODE_DOWN, 284},      {SDL_SCANCODE_LEFT, 285},      {SDL_SCANCODE_RIGHT, 286},
      {SDL_SCANCODE_A, 'a'},         {SDL_SCANCODE_Z, 'z'},         {SDL_SCANCODE_1, '1'},
      {SDL_SCANCODE_0, '0'},         {SDL_SCANCODE_SPACE, ' '},     {SDL_SCANCODE_F12, K_F1 + 11},
      {SDL_SCANCODE_LSHIFT, K_SHIFT_L}, {SDL_SCANCODE_APPLICATION, 0},
  };
  // The scancode's name goes into any failure message, so a failing row is identified by its key
  // rather than by its position in the table.
  for (const auto& c : cases) EXPECT_EQ(TranslateScancode(c.Scancode), c.Key) << SDL_GetScancodeName(c.Scancode);
}

TEST(SdlKeys, EveryCodeFitsTheKeyTable) {
  // Every value below SDL_NUM_SCANCODES is tried, including values SDL leaves unassigned, so the
  // translation must give an in-range code for any input, not only for the listed keys.
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const int key = TranslateScancode(static_cast<SDL_Scancode>(scancode));
    // K_KEY_COUNT bounds a table indexed by key code, so a negative or too-large result would
    // index outside it.
    EXPECT_TRUE(key >= 0 && key < K_KEY_COUNT) << scancode;
  }
}

}  // namespace
}  // namespace bsl::test
