// Input behaviour shared by the controls that act alike, kept apart from how they draw.
#pragma once

#include "engine/core/jwlEvent.h"

class TJWLControl;

// A click: a press on an enabled control followed by a release inside it. The engine sends a release to
// the control under the mouse whether or not that control was pressed, so the control remembers.
class TJWLClickBehavior {
 public:
  void Pressed(const TJWLControl& control);
  // True when this release completes a click; the press is forgotten either way.
  bool Released(const TJWLControl& control, const TJWLMouseEvent& event);

 private:
  bool FArmed = false;
};
