// Shared input behaviour.
#include "engine/gui/jwlGuiBehavior.h"

#include "engine/gui/jwlGuiControl.h"

// The press arms only when the control is enabled, so a press on a disabled control never becomes
// a click.
void TJWLClickBehavior::Pressed(const TJWLControl& control) { FArmed = control.Enabled(); }

bool TJWLClickBehavior::Released(const TJWLControl& control, const TJWLMouseEvent& event) {
  // Enabled is checked again here, because it may change while the button is held down.
  const bool click = FArmed && control.Enabled() &&
                     control.PointInControl(static_cast<float>(event.X), static_cast<float>(event.Y));
  FArmed = false;
  return click;
}
