// Chooses the window back end by name.
#include "platform/backend/headless/headless_window.h"
#include "platform/backend/sdl_gl/sdl_window.h"
#include "platform/backend/window_backend.h"

namespace bsl {

std::unique_ptr<TWindowBackend> CreateWindowBackend(const std::string& name) {
  if (name == "sdl") return std::make_unique<TSDLWindow>();
  if (name == "headless") return std::make_unique<THeadlessWindow>();
  return nullptr;
}

}  // namespace bsl
