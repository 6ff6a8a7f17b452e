// Windows, pop-ups and dialogs that slide, fade, spin and grow in and out through their animators.
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"

namespace {

// Seconds that each pop-up takes to grow, fade and slide, both in and out.
constexpr float kPopUpTime = 0.3f;
// The design area slides measure from when not the project's.
constexpr float kDesignWidth = 1024, kDesignHeight = 768;

// A control's top-left corner: the resting place that slides start from or return to.
TVector2f PositionOf(const TJWLControl& control) { return {control.Left(), control.Top()}; }

}  // namespace

// Picks a point just off one side of the area: 0 is above, 1 is below, 2 is left, and any other
// value is right. The other coordinate stays at place. For example, a 200-high window on side 1 in
// a 768-high area gets Y 968.
TVector2f TJWLGuiEngineEX::SlidePoint(const TJWLControl& window, TVector2f place, int side, float areaWidth,
                                      float areaHeight) const {
  switch (side) {
    case 0: return {place.X, -window.Height()};
    case 1: return {place.X, window.Height() + areaHeight};
    case 2: return {-window.Width(), place.Y};
    default: return {window.Width() + areaWidth, place.Y};
  }
}

void TJWLGuiEngineEX::PlayMoveSound() { PlaySfx("sfx_dialogmove"); }

// Places the window, centring it on the project for each coordinate given as -1, then slides and
// fades it in only when show is set. For example, a 400-wide window in a 1280-wide project gets
// left 440. The centre uses the project's size, but the slide distance uses the fixed 1024x768
// area.
void TJWLGuiEngineEX::ShowWindow(TJWLControl& window, TVector2f position, TShowHideWindowAnimation animation,
                                 float duration, bool show) {
  PlayMoveSound();
  const float width = static_cast<float>(Project().Width()), height = static_cast<float>(Project().Height());
  window.SetLeft(position.X == -1 ? width / 2 - window.Width() / 2 : position.X);
  window.SetTop(position.Y == -1 ? height / 2 - window.Height() / 2 : position.Y);
  if (!show) return;
  SlideIn(window, animation, duration, kDesignWidth, kDesignHeight);
}

// Makes the window visible before animating it. It fades from 0 to 1, and for anMove it also
// slides from a random side to where it stands now.
void TJWLGuiEngineEX::SlideIn(TJWLControl& window, TShowHideWindowAnimation animation, float duration,
                              float areaWidth, float areaHeight) {
  // Captured before any animation starts, so the slide ends where the caller placed the window.
  const TVector2f place = PositionOf(window);
  window.SetVisible(true);
  if (animation == anMove)
    window.Animation().AnimatePosition(SlidePoint(window, place, RandomSide(), areaWidth, areaHeight), place, 0,
                                       duration, false);
  window.Animation().AnimateAlpha(0, 1, 0, duration, true);
  window.MoveToFront();
}

// Unlike ShowWindow, the slide distance here uses the project's size, and focus moves to the
// window even when show is false.
void TJWLGuiEngineEX::CenterWindow(TJWLControl& window, bool show, bool center, TShowHideWindowAnimation animation,
                                   float duration) {
  PlayMoveSound();
  const float width = static_cast<float>(Project().Width()), height = static_cast<float>(Project().Height());
  if (center) {
    window.SetLeft(width / 2 - window.Width() / 2);
    window.SetTop(height / 2 - window.Height() / 2);
  }
  if (show) SlideIn(window, animation, duration, width, height);
  SetFocused(&window);
}

// Dragging ends first. An unknown name clears focus and does nothing more.
void TJWLGuiEngineEX::CenterWindow(const std::string& name, bool show, bool center,
                                   TShowHideWindowAnimation animation, float duration) {
  SetDragged(nullptr);
  TJWLControl* window = ComponentByName(name);
  if (!window) {
    SetFocused(nullptr);
    return;
  }
  CenterWindow(*window, show, center, animation, duration);
}

// For anMove, slides out towards a random side measured against the 1024x768 area; in every case
// it fades from 1 to 0.
void TJWLGuiEngineEX::HideWindow(TJWLControl& window, TShowHideWindowAnimation animation, float duration) {
  if (animation == anMove) {
    const TVector2f place = PositionOf(window);
    window.Animation().AnimatePosition(place, SlidePoint(window, place, RandomSide(), kDesignWidth, kDesignHeight),
                                       0, duration, false);
  }
  PlayMoveSound();
  window.Animation().AnimateAlpha(1, 0, 0, duration, false);
}

// Only style 1 does anything. The window grows from scale 0, turns from -360 to 0 and fades in
// over duration. Any other style leaves the window untouched, not even placed.
void TJWLGuiEngineEX::ShowWindowNew(TJWLControl& window, int style, bool center, float duration) {
  if (style != 1) return;
  if (center) {
    window.SetLeft(static_cast<float>(Project().Width()) / 2 - window.Width() / 2);
    window.SetTop(static_cast<float>(Project().Height()) / 2 - window.Height() / 2);
  }
  window.SetVisible(true);
  window.Animation().AnimateScale(0, 1, 0, duration);
  window.Animation().AnimateRotation(-360, 0, 0, duration);
  window.Animation().AnimateAlpha(0, 1, 0, duration, false);
}

// The reverse of ShowWindowNew for style 1: the window shrinks, turns from 0 to -360 and fades
// out.
void TJWLGuiEngineEX::HideWindowNew(TJWLControl& window, int style, float duration) {
  if (style != 1) return;
  window.Animation().AnimateScale(1, 0, 0, duration);
  window.Animation().AnimateRotation(0, -360, 0, duration);
  window.Animation().AnimateAlpha(1, 0, 0, duration, false);
}

// Finds or creates the state for the pop-up. Entries whose controls the engine no longer reports
// as live are dropped first, so a new control cannot pick up a dead one's entry. A new entry
// starts default-constructed.
TJWLGuiEngineEX::TPopUpState& TJWLGuiEngineEX::PopUpState(const TJWLControl& popUp) {
  std::erase_if(FPopUpStates, [this](const auto& entry) { return !IsLive(entry.first); });
  for (auto& [control, state] : FPopUpStates)
    if (control == &popUp) return state;
  return FPopUpStates.emplace_back(&popUp, TPopUpState{}).second;
}

// With useSnapshot, a TGameDialog flagged UseOverlay first generates the overlay texture. The
// pop-up then flies in from a spot centred on the mouse, which is kept as OriginalPos so closing
// returns it there. For example, the mouse at (500,300) with a 200x100 pop-up gives (400,250).
// Without useSnapshot, OriginalPos is the current place. Either way it grows and fades in over
// kPopUpTime.
void TJWLGuiEngineEX::ShowPopUp(TJWLControl& popUp, bool useSnapshot) {
  if (useSnapshot && popUp.InheritsFrom("TGameDialog") && JWLControlFlag(popUp, "UseOverlay"))
    GenerateOverlayTexture();
  TPopUpState& state = PopUpState(popUp);
  const TVector2f place = PositionOf(popUp);
  state.OriginalPos = place;
  if (useSnapshot) {
    state.OriginalPos = {static_cast<float>(Mouse.X) - popUp.Width() / 2,
                         static_cast<float>(Mouse.Y) - popUp.Height() / 2};
    state.Appearing = true;
    popUp.Animation().AnimatePosition(state.OriginalPos, place, 0, kPopUpTime, false);
  }
  popUp.SetVisible(true);
  popUp.Animation().AnimateScale(0, 1, 0, kPopUpTime);
  popUp.Animation().AnimateAlpha(0, 1, 0, kPopUpTime, false);
}

// Slides back to OriginalPos while shrinking and fading, all starting after delay seconds.
void TJWLGuiEngineEX::ClosePopUp(TJWLControl& popUp, float delay) {
  TPopUpState& state = PopUpState(popUp);
  state.Appearing = false;
  const TVector2f former = PositionOf(popUp);
  popUp.Animation().AnimatePosition(former, state.OriginalPos, delay, kPopUpTime, false);
  // Back in its place once hidden, so the next showing starts from there.
  popUp.Animation().AnimatePosition(state.OriginalPos, former, delay + kPopUpTime, 0, true);
  // The state now holds the place the second animation puts the pop-up back at.
  state.OriginalPos = former;
  popUp.Animation().AnimateScale(1, 0, delay, kPopUpTime);
  popUp.Animation().AnimateAlpha(1, 0, delay, kPopUpTime, false);
}

// An explicit modal control takes precedence over the current game dialog.
TJWLControl* TJWLGuiEngineEX::ModalTarget() const {
  if (TJWLControl* modal = GetModal()) return modal;
  return GetGameDialog();
}

// An empty or unknown name falls back to the modal target. The close sound plays even when nothing
// is hidden.
void TJWLGuiEngineEX::CloseModal(const std::string& name) {
  TJWLControl* target = name.empty() ? nullptr : ComponentByName(name);
  if (!target) target = ModalTarget();
  if (target) target->SetVisible(false);
  PlaySfx("closemenu");
}
