// The skin transition: which elements fade, for how long, and how they are drawn.
#include "engine/gui/jwlGuiTransition.h"

#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <algorithm>

const TJWLSkinElement* TJWLGuiTransition::ElementFor(TJWLControlStates states) const {
  if (states & csPressed) return FSkin.Pressed;
  if (states & csHover) return FSkin.Hover;
  return FSkin.Normal;
}

void TJWLGuiTransition::SetControlStates(TJWLControlStates old, TJWLControlStates now) {
  if (!FEnabled || old == now || FDuration <= 0) return;
  const TJWLSkinElement* src = ElementFor(old);
  const TJWLSkinElement* dst = ElementFor(now);
  if (src != FSrc && dst != FDst && src != dst) {
    FPosition = src == FDst ? FDuration - FPosition : 0;
    FSrc = src;
    FDst = dst;
  }
  FActive = FSrc && FDst;
}

void TJWLGuiTransition::Update(float frameTime) {
  if (!FActive) return;
  FPosition += frameTime;
  if (FPosition >= FDuration) Stop();
}

void TJWLGuiTransition::Render(TVector2f position, float alpha, TVector2f size) const {
  // A duration shortened mid-fade shows the destination rather than dividing by zero.
  const float t = FDuration > 0 ? std::min(1.0f, FPosition / FDuration) : 1.0f;
  if (FSrc) FSrc->Render(position, 0xFFFFFF, (1 - t) * alpha, size);
  if (FDst) FDst->Render(position, 0xFFFFFF, t * alpha, size);
}

void TJWLGuiTransition::Stop() {
  FActive = false;
  FSrc = FDst = nullptr;
}
