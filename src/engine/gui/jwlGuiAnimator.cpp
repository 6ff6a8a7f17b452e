// The animator's channels, advanced in the order position, rotation, scale, alpha.
#include "engine/gui/jwlGuiAnimator.h"

#include "engine/gui/jwlGuiControl.h"

#include <cmath>

namespace {

// Scale or alpha below this hides the control; for example, a scale of 0.005 sets Visible to
// false.
constexpr float kVisibleFrom = 0.01f;

float Lerp(float start, float target, float t) { return start + (target - start) * t; }
TVector2f Lerp(TVector2f start, TVector2f target, float t) {
  return {Lerp(start.X, target.X, t), Lerp(start.Y, target.Y, t)};
}

template <class TValue>
void Begin(TJWLGuiTween<TValue>& tween, TValue start, TValue target, float delay, float duration) {
  // Time restarts at 0, so a new call replaces a running tween of that channel from its start
  // value.
  tween = {start, target, delay, duration, 0};
}

}  // namespace

// The delay counts down by frame time, and the move begins in the frame it goes below zero. For
// example, a delay of 0.5 with 0.2 s frames leaves 0.3, then 0.1, then -0.1, so it starts on the
// third frame, with queue false so it is not queued again.
bool TJWLGuiAnimationDelayedPosition::Update(TJWLGuiAnimator& animator, float frameTime) {
  PositionDelay -= frameTime;
  if (PositionDelay >= 0) return false;
  animator.AnimatePosition(PositionStart, PositionTarget, 0, PositionDuration, false);
  return true;
}

void TJWLGuiAnimator::AnimatePosition(TVector2f start, TVector2f target, float delay, float duration, bool queue) {
  // Without queue, the delay lives in the tween itself, and a later move replaces it. With queue,
  // several delayed moves can wait at once.
  if (delay > 0 && queue) {
    FList.push_back(std::make_unique<TJWLGuiAnimationDelayedPosition>(start, target, delay, duration));
    return;
  }
  Begin(FPosition, start, target, delay, duration);
  FState |= acPosition;
}

void TJWLGuiAnimator::AnimateRotation(float start, float target, float delay, float duration) {
  Begin(FRotation, start, target, delay, duration);
  FState |= acRotation;
}

void TJWLGuiAnimator::AnimateScale(float start, float target, float delay, float duration) {
  Begin(FScale, start, target, delay, duration);
  FState |= acScale;
}

void TJWLGuiAnimator::AnimateAlpha(float start, float target, float delay, float duration, bool ignoreSameTarget) {
  // A fade already heading to within 1e-12 of the same target keeps its start and elapsed time, so
  // calling this every frame does not restart it.
  if ((FState & acAlpha) && ignoreSameTarget && std::abs(FAlpha.Target - target) <= 1e-12) return;
  Begin(FAlpha, start, target, delay, duration);
  FState |= acAlpha;
}

template <class TValue>
TValue TJWLGuiAnimator::Advance(TJWLGuiTween<TValue>& tween, TChannel channel, float frameTime) {
  // Example: with delay 1 and duration 2, a Time of 2 gives t = 0.5, halfway. Past Time 3 the
  // channel bit clears and the exact target is returned. With zero duration, any Time past Delay
  // skips the division and lands on the target.
  tween.Time += frameTime;
  if (tween.Time <= tween.Delay) return tween.Start;
  if (tween.Time <= tween.Delay + tween.Duration)
    return Lerp(tween.Start, tween.Target, (tween.Time - tween.Delay) / tween.Duration);
  FState &= static_cast<uint8_t>(~channel);
  return tween.Target;
}

void TJWLGuiAnimator::Update(float frameTime) {
  // Last queued first, so removing one keeps the indices of those still to visit.
  for (size_t i = FList.size(); i-- > 0;)
    if (FList[i]->Update(*this, frameTime)) FList.erase(FList.begin() + static_cast<std::ptrdiff_t>(i));
  // The queue runs first, so a delayed move that starts this frame is already advanced in the same
  // frame.
  if (FState & acPosition) {
    const TVector2f p = Advance(FPosition, acPosition, frameTime);
    FControl.SetLeft(p.X);
    FControl.SetTop(p.Y);
  }
  if (FState & acRotation) FControl.SetRotation(Advance(FRotation, acRotation, frameTime));
  bool scaleShown = true;
  if (FState & acScale) {
    const float scale = Advance(FScale, acScale, frameTime);
    FControl.SetScale(scale);
    // scaleShown is also used by the alpha channel below, so a faded-in control stays hidden while
    // it is shrunk below kVisibleFrom.
    scaleShown = scale >= kVisibleFrom;
    FControl.SetVisible(scaleShown);
  }
  if (FState & acAlpha) {
    const float alpha = Advance(FAlpha, acAlpha, frameTime);
    // Straight into the field: SetAlpha's own visibility rule would hide at any alpha up to 0.
    FControl.FAlpha = alpha;
    // When no scale tween runs, scaleShown stays true and alpha alone decides.
    FControl.SetVisible(alpha >= kVisibleFrom && scaleShown);
  }
}

void TJWLGuiAnimator::ClearDelays() {
  // Only the delays are zeroed; each elapsed Time stays, so on the next update every tween goes
  // straight to interpolating or to its target.
  FPosition.Delay = FRotation.Delay = FScale.Delay = FAlpha.Delay = 0;
  for (const auto& delayed : FList) delayed->ClearDelay();
}
