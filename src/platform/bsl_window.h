// Window and screen: caption, cursor, display options, resolution correction, frame presentation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void wnd_SetCaption(const std::string& caption);
void wnd_ShowCursor(bool show);

void scr_SetOptions(int width, int height, int refresh, bool fullScreen, bool vsync);
void scr_CorrectResolution(int width, int height);
void scr_Clear();
void scr_Flush();
// The window's pixels as drawn so far, RGBA, top row first (screenshots and tests); after scr_Flush, the
// presented frame on drivers that keep the back buffer (offscreen, headless).
std::vector<uint32_t> scr_ReadPixels(int& width, int& height);
