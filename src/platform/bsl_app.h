// Application and frame loop: handler registration, option bits, engine values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Handler kinds of bsl_Reg.
constexpr int SYS_LOAD = 3;
constexpr int SYS_DRAW = 4;
constexpr int SYS_UPDATE = 5;
constexpr int SYS_EXIT = 6;
constexpr int SYS_ACTIVATE = 7;
constexpr int SYS_CLOSE_QUERY = 8;

// Option bits of bsl_Enable / bsl_Disable.
constexpr uint32_t COLOR_BUFFER_CLEAR = 1;
constexpr uint32_t CORRECT_RESOLUTION = 32;
constexpr uint32_t CORRECT_WIDTH = 64;
constexpr uint32_t CORRECT_HEIGHT = 128;
constexpr uint32_t APP_USE_AUTOPAUSE = 256;
constexpr uint32_t APP_USE_LOG = 512;
constexpr uint32_t APP_USE_ENGLISH_INPUT = 1024;
constexpr uint32_t APP_USE_DT_CORRECTION = 2048;
constexpr uint32_t WND_USE_AUTOCENTER = 4096;
constexpr uint32_t CLIP_INVISIBLE = 32768;
// Frames wait for the display: vertical sync is asked for, and where the swap does not wait (software
// rendering, a virtual display) the loop sleeps to the display's refresh rate (60 Hz when unknown).
constexpr uint32_t APP_USE_FRAME_CAP = 65536;

// Values of bsl_Get.
constexpr int SYS_VERSION = 1;
constexpr int SYS_VERSION_STR = 2;
constexpr int SYS_VERSION_DATE = 3;
constexpr int DIRECTORY_APPLICATION = 101;
constexpr int DIRECTORY_HOME = 102;
constexpr int LOG_FILENAME = 203;
constexpr int DESKTOP_WIDTH = 300;
constexpr int DESKTOP_HEIGHT = 301;
// Usable width of the primary screen in logical pixels; differs from DESKTOP_WIDTH under desktop scaling.
constexpr int SCREEN_METRICS_WIDTH = 302;
constexpr int VIEWPORT_WIDTH = 600;
constexpr int VIEWPORT_HEIGHT = 601;
constexpr int VIEWPORT_OFFSET_X = 602;
constexpr int VIEWPORT_OFFSET_Y = 603;
// The window's drawable size in pixels (the desktop's in full screen, whatever the window manager made of it
// in a window).
constexpr int WINDOW_WIDTH = 604;
constexpr int WINDOW_HEIGHT = 605;
constexpr int RENDER_FPS = 700;

using bslLoadHandler = void (*)();
using bslDrawHandler = void (*)();
using bslUpdateHandler = void (*)(double elapsedMs);
using bslExitHandler = void (*)();
using bslActivateHandler = void (*)(bool active);
using bslCloseQueryHandler = bool (*)();

void bsl_Reg(int kind, void* handler);

// Creates the window and device, runs the loop, releases everything; returns when the program ends,
// false when it never started because the window could not be created.
bool bsl_Init(int antiAliasing = 0, int stencil = 0);
// The three stages of bsl_Init, for tools and tests that drive frames themselves.
bool bsl_Start(int antiAliasing = 0, int stencil = 0);
bool bsl_Frame();  // one pass of the loop; false once the loop has ended
void bsl_Stop();
// bsl_Start with a window of the given size on SDL's offscreen driver (unless SDL_VIDEODRIVER names
// another; BSL_BACKEND=headless records draw calls instead) and no log: for tools and benchmarks that draw
// without a display.
bool bsl_StartOffscreen(int width, int height);

void bsl_Exit();
void bsl_Enable(uint32_t flags);
void bsl_Disable(uint32_t flags);
bool bsl_IsEnabled(uint32_t flags);

// Numeric values (desktop values work before bsl_Start too); text values (version text and date, folders) through bsl_GetStr.
int64_t bsl_Get(int what);
std::string bsl_GetStr(int what);
// Chooses the log file before bsl_Init; bsl_GetStr(LOG_FILENAME) reads it back.
void bsl_SetLogFileName(const std::string& fileName);

void* bsl_GetMem(size_t size);
void bsl_FreeMem(void*& mem);
