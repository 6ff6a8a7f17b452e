// Window module services for the frame loop: opening the window with the stored options, the view.
#pragma once

#include <string>

namespace bsl {

// The back end used when BSL_BACKEND does not name another.
inline constexpr const char* kDefaultBackend = "sdl";

// Opens the window with the last screen options, caption and cursor, and applies the correction.
bool OpenAppWindow();
// Recomputes the design view for the current window size (after a resize or an option change).
void RefreshView();
// Desktop display mode in device pixels; asks the back end even before the window exists.
void DesktopSize(int& width, int& height);
// The primary display's full width in logical pixels (differs from the desktop width under scaling).
int ScreenMetricsWidth();
// The display's refresh rate in hertz, 0 when unknown.
int DisplayRefreshRate();
// Whether the system cursor is to be shown (wnd_ShowCursor's last word).
bool SystemCursorShown();
// The refresh rate the frames are synchronised to: the requested rate with vertical sync on, else 0.
int VSyncRefreshRate();

}  // namespace bsl
