// Window and screen: caption, cursor, display options, resolution correction, frame presentation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void wnd_SetCaption(const std::string& caption);
// The window's icon: RGBA pixels (R, G, B, A bytes in memory), top row first; kept for a window opened later.
void wnd_SetIcon(int width, int height, const std::vector<uint32_t>& pixels);
void wnd_ShowCursor(bool show);

void scr_SetOptions(int width, int height, int refresh, bool fullScreen, bool vsync);
void scr_CorrectResolution(int width, int height);
void scr_Clear();
void scr_Flush();
// The window's pixels as drawn so far, RGBA, top row first (screenshots and tests); after scr_Flush, the
// presented frame on drivers that keep the back buffer (offscreen, headless).
std::vector<uint32_t> scr_ReadPixels(int& width, int& height);
