// The frame loop: handlers, start, one frame at a time, stop, and clean ending on SIGTERM / SIGINT.
#include "platform/bsl_app.h"

#include "platform/bsl_log.h"
#include "platform/bsl_resources.h"
#include "platform/bsl_sound.h"
#include "platform/bsl_timer.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_app_internal.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "platform/internal/bsl_resources_internal.h"
#include "platform/internal/bsl_texture_store.h"
#include "platform/internal/bsl_timer_internal.h"
#include "platform/internal/bsl_window_internal.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto kPausedSleep = std::chrono::milliseconds(10);
constexpr double kFpsPeriodMs = 1000;
constexpr int kUnknownRefreshRate = 60;
// A swap that waits for the display already holds the loop to the display's own period; aiming a little
// short of the period keeps the sleep from ever pushing such a frame past its refresh when the reported
// rate is a rounded one.
constexpr double kPacingShare = 0.98;

struct THandlers {
  bslLoadHandler Load = nullptr;
  bslDrawHandler Draw = nullptr;
  bslUpdateHandler Update = nullptr;
  bslExitHandler Exit = nullptr;
  bslActivateHandler Activate = nullptr;
  bslCloseQueryHandler CloseQuery = nullptr;
};

struct TLoopState {
  THandlers Handlers;
  bool Started = false;
  bool Running = false;
  bool ExitRequested = false;
  bool Active = true;
  int Fps = 0;
  int FramesCounted = 0;
  double FpsPeriodStart = 0;
  double FramePeriod = 0;  // milliseconds the capped loop aims at
  bool Presented = false;  // the first frame is on screen
  double FrameStart = 0;
  struct sigaction PreviousTerm {};
  struct sigaction PreviousInt {};
};

TLoopState& Loop() {
  static TLoopState state;
  return state;
}

// Set from signal handlers, so it lives outside the loop state and is lock-free.
std::atomic<bool> gTerminationRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnTerminationSignal(int) { gTerminationRequested.store(true); }

void InstallSignalHandlers() {
  gTerminationRequested.store(false);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &Loop().PreviousTerm);
  sigaction(SIGINT, &action, &Loop().PreviousInt);
}

void RestoreSignalHandlers() {
  sigaction(SIGTERM, &Loop().PreviousTerm, nullptr);
  sigaction(SIGINT, &Loop().PreviousInt, nullptr);
}

void HandleCloseRequest() {
  const bslCloseQueryHandler query = Loop().Handlers.CloseQuery;
  if (!query || query()) Loop().Running = false;
}

void SetActive(bool active) {
  if (Loop().Active == active) return;
  Loop().Active = active;
  if (Loop().Handlers.Activate) Loop().Handlers.Activate(active);
}

void HandleWindowEvent(const bsl::TWindowEvent& event) {
  switch (event.Kind) {
    case bsl::TWindowEventKind::CloseRequest: HandleCloseRequest(); break;
    case bsl::TWindowEventKind::FocusGained: SetActive(true); break;
    case bsl::TWindowEventKind::FocusLost: SetActive(false); break;
    case bsl::TWindowEventKind::Resized: bsl::RefreshView(); break;
    default: bsl::InputHandleEvent(event); break;
  }
}

void ProcessWindow(bsl::TWindowBackend& window) {
  bsl::TWindowEvent event;
  while (Loop().Running && window.PollEvent(event)) HandleWindowEvent(event);
  if (Loop().Running && gTerminationRequested.exchange(false)) HandleCloseRequest();
  int x = 0, y = 0;
  uint32_t buttons = 0;
  window.MouseState(x, y, buttons);
  bsl::InputSetMousePosition(x, y, buttons);
}

double FrameElapsed() {
  const double elapsed = bsl::TakeFrameElapsed();
  // With vertical sync holding the display rate, a constant step is steadier than the measured one.
  const int rate = bsl::VSyncRefreshRate();
  if (rate > 0 && bsl_IsEnabled(APP_USE_DT_CORRECTION) && Loop().Fps == rate) return 1000.0 / rate;
  return elapsed;
}

void CountFrame() {
  TLoopState& loop = Loop();
  ++loop.FramesCounted;
  const double now = timer_GetTicks();
  if (now - loop.FpsPeriodStart >= kFpsPeriodMs) {
    loop.Fps = loop.FramesCounted;
    loop.FramesCounted = 0;
    loop.FpsPeriodStart = now;
  }
}

// Where the swap did not wait, sleeps the rest of the frame's period; a slow frame is not made slower.
void PaceFrame() {
  if (!bsl_IsEnabled(APP_USE_FRAME_CAP)) return;
  bsl::SleepUntilTicks(Loop().FrameStart + Loop().FramePeriod);
}

// On the system's monotonic clock, so a benchmark can measure start-up from the moment it ran the program.
void LogFirstPresentation() {
  const double monotonicMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  char text[96];
  std::snprintf(text, sizeof(text), "First frame presented (monotonic clock %.3f ms)", monotonicMs);
  log_Add(text);
}

void RunFrame() {
  const THandlers& handlers = Loop().Handlers;
  const double elapsed = FrameElapsed();
  if (handlers.Update) handlers.Update(elapsed);
  if (bsl_IsEnabled(COLOR_BUFFER_CLEAR)) scr_Clear();
  if (handlers.Draw) handlers.Draw();
  scr_Flush();
  if (!Loop().Presented) LogFirstPresentation();
  Loop().Presented = true;
  CountFrame();
}

}  // namespace

namespace bsl {

int FramesPerSecond() { return Loop().Fps; }

}  // namespace bsl

void bsl_Reg(int kind, void* handler) {
  THandlers& handlers = Loop().Handlers;
  switch (kind) {
    case SYS_LOAD: handlers.Load = reinterpret_cast<bslLoadHandler>(handler); break;
    case SYS_DRAW: handlers.Draw = reinterpret_cast<bslDrawHandler>(handler); break;
    case SYS_UPDATE: handlers.Update = reinterpret_cast<bslUpdateHandler>(handler); break;
    case SYS_EXIT: handlers.Exit = reinterpret_cast<bslExitHandler>(handler); break;
    case SYS_ACTIVATE: handlers.Activate = reinterpret_cast<bslActivateHandler>(handler); break;
    case SYS_CLOSE_QUERY: handlers.CloseQuery = reinterpret_cast<bslCloseQueryHandler>(handler); break;
    default: break;
  }
}

bool bsl_Start(int /*antiAliasing*/, int /*stencil*/) {
  TLoopState& loop = Loop();
  if (loop.Started) return false;
  if (bsl_IsEnabled(APP_USE_LOG)) log_Init(bsl_GetStr(LOG_FILENAME));
  // Installed before the window so SDL, finding handlers in place, does not add its own.
  InstallSignalHandlers();
  if (!bsl::OpenAppWindow()) {
    log_Add("Unable to create the window");
    RestoreSignalHandlers();
    log_Close();
    return false;
  }
  loop.Started = loop.Running = true;
  loop.ExitRequested = false;
  loop.Active = true;
  loop.Fps = loop.FramesCounted = 0;
  loop.Presented = false;
  loop.FpsPeriodStart = timer_GetTicks();
  const int rate = bsl::DisplayRefreshRate();
  loop.FramePeriod = 1000.0 / (rate > 0 ? rate : kUnknownRefreshRate) * kPacingShare;
  if (loop.Handlers.Load) loop.Handlers.Load();
  // Loading is not part of the first frame's elapsed time.
  timer_Reset();
  return true;
}

bool bsl_Frame() {
  TLoopState& loop = Loop();
  bsl::TWindowBackend* window = bsl::ActiveWindow();
  if (!loop.Running || !window) return false;
  loop.FrameStart = timer_GetTicks();
  ProcessWindow(*window);
  if (!loop.Running) return false;
  res_Proc();
  bsl::SoundHousekeeping();
  if (!loop.Active && bsl_IsEnabled(APP_USE_AUTOPAUSE)) {
    timer_Reset();
    std::this_thread::sleep_for(kPausedSleep);
  } else {
    RunFrame();
    PaceFrame();
  }
  if (loop.ExitRequested) loop.Running = false;
  return loop.Running;
}

void bsl_Stop() {
  TLoopState& loop = Loop();
  if (!loop.Started) return;
  loop.Started = loop.Running = false;
  // The exit handler frees the application's textures and sounds, so it runs while the device exists.
  if (loop.Handlers.Exit) loop.Handlers.Exit();
  // Workers first (a late hand-over must not find the device gone), then the sound device with its
  // streams, then the textures the application left, so closing the window has none to keep.
  bsl::ResourcesShutdown();
  snd_Free();
  bsl::FreeAllTextures();
  bsl::CloseWindow();
  RestoreSignalHandlers();
  log_Close();
}

bool bsl_StartOffscreen(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  bsl_Disable(APP_USE_LOG);
  scr_SetOptions(width, height, 0, false, false);
  return bsl_Start();
}

bool bsl_Init(int antiAliasing, int stencil) {
  if (!bsl_Start(antiAliasing, stencil)) return false;
  while (bsl_Frame()) {
  }
  bsl_Stop();
  return true;
}

void bsl_Exit() { Loop().ExitRequested = true; }
