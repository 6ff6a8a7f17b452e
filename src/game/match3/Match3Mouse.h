// TMatch3GameMouse: the game cursor as the board sees it: its position and the left button's state this frame.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <cstdint>

class TMatch3GameMouse {
 public:
  // Fed by the engine's mouse events; button 0 is the left button, the only one the board plays with.
  void Pressed(int32_t x, int32_t y, int32_t button, int32_t clicks);
  void Moved(int32_t x, int32_t y);
  void Released(int32_t x, int32_t y, int32_t button);
  // Forgets the per-frame events once the board has had its frame.
  void FimDoFrame();
  // Forgets the button altogether: up, with no event this frame.
  void Limpa();

  bool Down() const { return FHeld; }
  bool Up() const { return FReleased; }
  bool Click() const { return FClicked; }
  bool DblClick() const { return FDoubleClicked; }

  TVector2f FMousePos{-1000, -1000};  // design space; off the board until the first event

 private:
  bool FHeld = false;
  bool FReleased = false;
  bool FClicked = false;
  bool FDoubleClicked = false;
};
