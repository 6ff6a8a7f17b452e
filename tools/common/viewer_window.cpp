// The viewers' window loop and log file.
#include "viewer_window.h"

#include "platform/bsl_window.h"

#include <cstdio>
#include <filesystem>

std::string ViewerLogFileName(const std::string& tool) {
  std::error_code error;
  // The error_code overload does not throw; when no temporary folder is found, the name falls back
  // to /tmp.
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  return ((error ? std::filesystem::path("/tmp") : folder) / (tool + "-log.txt")).string();
}

namespace viewer_window_detail {

int Run(const std::string& tool, const std::string& caption, int width, int height, const THandlers& handlers,
        const std::string& failure) {
  // Handlers are registered before bsl_Start so that the load handler is in place when the window
  // opens.
  bsl_Reg(SYS_LOAD, reinterpret_cast<void*>(handlers.Load));
  bsl_Reg(SYS_UPDATE, reinterpret_cast<void*>(handlers.Update));
  bsl_Reg(SYS_DRAW, reinterpret_cast<void*>(handlers.Draw));
  bsl_Reg(SYS_EXIT, reinterpret_cast<void*>(handlers.Exit));
  scr_SetOptions(width, height, 0, false, false);
  wnd_SetCaption(caption);
  if (!bsl_Start()) {
    std::fprintf(stderr, "%s: no window\n", tool.c_str());
    return 1;
  }
  // Each call runs one frame; a guarded handler that fails calls bsl_Exit, which ends this loop.
  while (bsl_Frame()) {
  }
  bsl_Stop();
  // failure refers to the loop's shared failure text, which handlers fill during the loop, so it
  // is read only after the loop.
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", tool.c_str(), failure.c_str());
    return 1;
  }
  return 0;
}

}  // namespace viewer_window_detail
