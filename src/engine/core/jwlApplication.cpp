// Event dispatch of the application base.
#include "engine/core/jwlApplication.h"

void TJWLApplication::HandleEvent(const TJWLEvent& event) {
  if (DispatchInputEvent(*this, event)) return;
  if (event.Event == JWL_EVENT_QUIT) {
    Terminated = true;
  } else if (event.Event == JWL_DEVICE_RESIZED) {
    HandleResized(event.Device.Width, event.Device.Height);
  }
}

void TJWLApplication::Terminate() {
  TJWLEvent quit{};
  quit.Event = JWL_EVENT_QUIT;
  HandleEvent(quit);
}
