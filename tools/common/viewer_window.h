// The window loop the viewers share: a design-size window run by the platform's frame loop, with the
// viewer's handlers guarded so a failure ends the loop and is reported.
#pragma once

#include "platform/bsl_app.h"

#include <exception>
#include <string>

// Where a tool that opens a window keeps its log: "<tool>-log.txt" in the temporary folder, never the
// current one.
std::string ViewerLogFileName(const std::string& tool);

namespace viewer_window_detail {

struct THandlers {
  bslLoadHandler Load;
  bslUpdateHandler Update;
  bslDrawHandler Draw;
  bslExitHandler Exit;
};

// Opens the window, runs the loop and closes it; 1 with a message on stderr when no window opens or when
// failure is set by then.
int Run(const std::string& tool, const std::string& caption, int width, int height, const THandlers& handlers,
        const std::string& failure);

// The platform's handlers take no argument: they reach the viewer through this while it runs.
template <class TViewer>
struct TLoop {
  static inline TViewer* Viewer = nullptr;
  static inline std::string Failure;

  template <class TAction>
  static void Guarded(TAction action) {
    if (!Failure.empty()) return;
    try {
      action();
    } catch (const std::exception& error) {
      Failure = error.what();
      bsl_Exit();
    }
  }
  static void Load() { Guarded([] { Viewer->Load(); }); }
  static void Update(double elapsedMs) { Guarded([elapsedMs] { Viewer->Update(elapsedMs); }); }
  static void Draw() { Guarded([] { Viewer->Draw(); }); }
  static void Exit() { Viewer->Exit(); }
};

}  // namespace viewer_window_detail

// Runs viewer (with Load, Update(elapsed ms), Draw and Exit) in a width x height window; the exit status.
template <class TViewer>
int RunViewerWindow(const std::string& tool, const std::string& caption, int width, int height, TViewer& viewer) {
  using TLoop = viewer_window_detail::TLoop<TViewer>;
  TLoop::Viewer = &viewer;
  TLoop::Failure.clear();
  const int status = viewer_window_detail::Run(tool, caption, width, height,
                                               {&TLoop::Load, &TLoop::Update, &TLoop::Draw, &TLoop::Exit},
                                               TLoop::Failure);
  TLoop::Viewer = nullptr;
  return status;
}
