// Mouse and keyboard state since the last clear; positions in design coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int M_BLEFT = 0;
constexpr int M_BMIDDLE = 1;
constexpr int M_BRIGHT = 2;

int mouse_X();
int mouse_Y();
bool mouse_Down(int button);
bool mouse_Up(int button);
bool mouse_Click(int button);
bool mouse_DblClick(int button);
bool mouse_Wheel(int axis);  // 0 up, 1 down
void mouse_ClearState();

// Key codes are SDL scancodes.
constexpr int K_ENTER = 40;
constexpr int K_ESCAPE = 41;
constexpr int K_BACKSPACE = 42;

// Modifier bits of key_GetModifiers and of input events.
constexpr uint32_t KM_CTRL = 1;
constexpr uint32_t KM_ALT = 2;
constexpr uint32_t KM_SHIFT = 4;
constexpr uint32_t KM_CAPS = 8;  // caps lock is on

enum bslTInputEventKind : uint8_t { ieKeyDown, ieKeyUp, ieText, ieWheel };

// Keys (repeats included), typed text and wheel turns in the order they came.
struct bslTInputEvent {
  bslTInputEventKind Kind = ieKeyDown;
  int Key = 0;             // scancode (keys)
  uint32_t Modifiers = 0;  // KM_* bits at the time
  std::string Text;        // UTF-8 (text)
  int Wheel = 0;           // +1 up, -1 down (wheel)
};

bool key_Down(int key);
bool key_Press(int key);
bool key_Up(int key);
// Forgets key presses and releases and the input events.
void key_ClearState();
// The modifier keys held now (KM_* bits).
uint32_t key_GetModifiers();
// Input events since the last key_ClearState.
const std::vector<bslTInputEvent>& key_GetEvents();
void key_BeginReadText(const std::string& text, int maxSymbols);
std::string key_GetText();
void key_EndReadText();
