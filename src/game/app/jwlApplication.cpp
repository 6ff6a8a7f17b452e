// Event dispatch of the application base.
#include "game/app/jwlApplication.h"

// Quit, resize, mouse and key events reach their handlers. Every other kind, such as wheel, text
// and joystick, is ignored.
void TJWLApplication::HandleEvent(const TJWLEvent& event) {
  switch (event.Event) {
    case JWL_EVENT_QUIT:
      Terminated = true;
      break;
    case JWL_DEVICE_RESIZED:
      HandleResized(event.Device.Width, event.Device.Height);
      break;
    case JWL_MOUSE_PRESSED:
      MousePressed(event.Mouse.X, event.Mouse.Y, event.Mouse.Button, event.Mouse.Shift);
      break;
    case JWL_MOUSE_RELEASED:
      MouseReleased(event.Mouse.X, event.Mouse.Y, event.Mouse.Button, event.Mouse.Shift);
      break;
    case JWL_MOUSE_MOVED:
      MouseMoved(event.Mouse.X, event.Mouse.Y, event.Mouse.Shift);
      break;
    case JWL_KEY_PRESSED:
      KeyPressed(event.Keyboard.Key, event.Keyboard.Shift);
      break;
    case JWL_KEY_RELEASED:
      KeyReleased(event.Keyboard.Key, event.Keyboard.Shift);
      break;
    default:
      break;
  }
}

void TJWLApplication::Terminate() {
  // A zeroed quit event goes through HandleEvent, so Terminate ends the same way as a quit coming
  // from the platform.
  TJWLEvent quit{};
  quit.Event = JWL_EVENT_QUIT;
  HandleEvent(quit);
}
