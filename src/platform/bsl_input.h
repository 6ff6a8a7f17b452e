// Mouse and keyboard state since the last clear; positions in design coordinates.
#pragma once

#include <cstdint>
#include <string>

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

bool key_Down(int key);
bool key_Press(int key);
bool key_Up(int key);
void key_ClearState();
void key_BeginReadText(const std::string& text, int maxSymbols);
std::string key_GetText();
void key_EndReadText();
