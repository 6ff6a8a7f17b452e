// TJWLGuiAnimator: a control's tweens of position, rotation, scale and alpha, each with a start delay,
// and its queue of moves that start later.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TJWLControl;
class TJWLGuiAnimator;

// A queued animation; the base one never finishes and does nothing.
class TJWLGuiAnimationDelayed {
 public:
  virtual ~TJWLGuiAnimationDelayed() = default;
  // True once it has started its animation and may leave the queue.
  virtual bool Update(TJWLGuiAnimator&, float) { return false; }
  virtual void ClearDelay() {}
};

// A move that starts when its delay has run out.
class TJWLGuiAnimationDelayedPosition : public TJWLGuiAnimationDelayed {
 public:
  TJWLGuiAnimationDelayedPosition(TVector2f start, TVector2f target, float delay, float duration)
      : PositionDuration(duration), PositionStart(start), PositionTarget(target), PositionDelay(delay) {}
  bool Update(TJWLGuiAnimator& animator, float frameTime) override;
  void ClearDelay() override { PositionDelay = 0; }

  float PositionDuration;
  TVector2f PositionStart;
  TVector2f PositionTarget;
  float PositionDelay;  // seconds left
};

// One tweened value: its start value until Delay has passed, then linear to Target over Duration.
template <class TValue>
struct TJWLGuiTween {
  TValue Start{};
  TValue Target{};
  float Delay = 0;
  float Duration = 0;
  float Time = 0;
};

class TJWLGuiAnimator {
 public:
  // Bits of State: set while that channel runs.
  enum TChannel : uint8_t { acPosition = 1, acRotation = 2, acScale = 4, acAlpha = 8 };

  explicit TJWLGuiAnimator(TJWLControl& control) : FControl(control) {}

  TJWLControl& Control() const { return FControl; }
  uint8_t State() const { return FState; }
  bool Active() const { return FState != 0; }
  const TJWLGuiTween<float>& AlphaTween() const { return FAlpha; }
  size_t QueuedCount() const { return FList.size(); }

  // With a delay and queue set, the move waits in the queue and starts with no delay once it has passed.
  void AnimatePosition(TVector2f start, TVector2f target, float delay, float duration, bool queue);
  void AnimateRotation(float start, float target, float delay, float duration);
  void AnimateScale(float start, float target, float delay, float duration);
  // With ignoreSameTarget, a running fade towards the same target goes on untouched.
  void AnimateAlpha(float start, float target, float delay, float duration, bool ignoreSameTarget);
  void Update(float frameTime);
  // Pending delays are dropped, so a long update lands every animation on its target.
  void ClearDelays();

 private:
  template <class TValue>
  TValue Advance(TJWLGuiTween<TValue>& tween, TChannel channel, float frameTime);

  TJWLControl& FControl;
  uint8_t FState = 0;
  TJWLGuiTween<TVector2f> FPosition;
  TJWLGuiTween<float> FRotation;
  TJWLGuiTween<float> FScale;
  TJWLGuiTween<float> FAlpha;
  std::vector<std::unique_ptr<TJWLGuiAnimationDelayed>> FList;
};
