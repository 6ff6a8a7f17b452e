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

// Key codes: a printable key is the ASCII code of what it types unshifted on a US layout ('a' = 97,
// '1' = 49, space = 32); the other keys are numbered from 256 below. Keys without a code are not delivered.
constexpr int K_ESCAPE = 257;
constexpr int K_F1 = 258;  // to K_F1 + 11 = F12
constexpr int K_UP = 283;
constexpr int K_DOWN = 284;
constexpr int K_LEFT = 285;
constexpr int K_RIGHT = 286;
constexpr int K_SHIFT_L = 287;
constexpr int K_SHIFT_R = 288;
constexpr int K_CTRL_L = 289;
constexpr int K_CTRL_R = 290;
constexpr int K_ALT_L = 291;
constexpr int K_ALT_R = 292;
constexpr int K_TAB = 293;
constexpr int K_ENTER = 294;  // the keypad's Enter too
constexpr int K_BACKSPACE = 295;
constexpr int K_INSERT = 296;
constexpr int K_DELETE = 297;
constexpr int K_PAGEUP = 298;
constexpr int K_PAGEDOWN = 299;
constexpr int K_HOME = 300;
constexpr int K_END = 301;
constexpr int K_PAUSE = 302;
constexpr int K_CAPSLOCK = 303;
constexpr int K_KEY_COUNT = 304;

// Modifier bits of key_GetModifiers and of input events.
constexpr uint32_t KM_CTRL = 1;
constexpr uint32_t KM_ALT = 2;
constexpr uint32_t KM_SHIFT = 4;
constexpr uint32_t KM_CAPS = 8;  // caps lock is on

enum bslTInputEventKind : uint8_t { ieKeyDown, ieKeyUp, ieText, ieWheel };

// Keys (repeats included), typed text and wheel turns in the order they came.
struct bslTInputEvent {
  bslTInputEventKind Kind = ieKeyDown;
  int Key = 0;             // K_* code (keys)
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
