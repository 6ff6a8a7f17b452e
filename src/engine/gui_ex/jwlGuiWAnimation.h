// Key-frame animations of other controls: the animation, one object per animated control, its frames,
// and the grid variant.
#pragma once

#include "engine/graphics/jwlPath.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiPicture.h"

#include <vector>

enum TWAnimationStatus : uint8_t { anWPlaying = 0, anWEnded = 1, anWEditing = 2 };

class TWAnimationObject;
class TWAnimationFrame;

class TWAnimation : public TJWLContainer {
 public:
  static const TJWLControlClass Class;
  // Records older than this have no Active and no Status; they were always active.
  static constexpr uint32_t ActiveVersion = 44;

  using TJWLContainer::TJWLContainer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  float Time() const { return FTime; }
  void SetTime(float seconds) { FTime = seconds; }
  float TimeTotal() const { return FTimeTotal; }
  void SetTimeTotal(float seconds) { FTimeTotal = seconds; }
  bool Looped() const { return FLooped; }
  void SetLooped(bool on) { FLooped = on; }
  const std::string& OnAnimationEnded() const { return FOnAnimationEnded; }
  void SetOnAnimationEnded(const std::string& function) { FOnAnimationEnded = function; }
  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  TWAnimationStatus Status() const { return FStatus; }
  void SetStatus(TWAnimationStatus status) { FStatus = status; }
  bool RelativeToOriginalObject() const { return FRelativeToOriginalObject; }
  void SetRelativeToOriginalObject(bool on) { FRelativeToOriginalObject = on; }

  bool getPlaying() const { return FStatus == anWPlaying; }
  // Plays after delay seconds, or at once for no delay.
  using TJWLContainer::Play;
  void Play(float delay);
  void Stop() { FStatus = anWEditing; }
  void Reset() { FTime = 0; }
  // The animated objects among the children, in order.
  std::vector<TWAnimationObject*> Objects() const;

  std::string GetDefaultName() const override { return "Animation"; }
  bool GetFocusable() const override { return false; }
  void Update(float frameTime) override;
  // Its children are animation objects and frames, which hold values, not pictures.
  void Render() override {}

 private:
  float FDelay = 0;
  float FTime = 0;
  float FTimeTotal = 0;
  bool FLooped = false;
  std::string FOnAnimationEnded;
  bool FActive = false;
  TWAnimationStatus FStatus = anWEditing;
  bool FRelativeToOriginalObject = true;
};

// One animated control, found by name; its children are its frames.
class TWAnimationObject : public TJWLContainer {
 public:
  static const TJWLControlClass Class;

  using TJWLContainer::TJWLContainer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // The target's name while it has one (so a renamed target keeps its animation), else the stored one.
  std::string ControlName() const;
  void SetControlName(const std::string& name) { FControlName = name; }
  // The animated control, found by name in the whole tree when missing; null when there is none.
  TJWLControl* Target();
  void SetTarget(TJWLControl* target) { FTarget = target; }
  // Which values reach the target.
  bool UpdatePosition = true;
  bool UpdateRotation = true;
  bool UpdateScale = true;
  bool UpdateColor = true;

  // The key frames among the children, in order.
  std::vector<TWAnimationFrame*> Frames() const;
  // A new last frame starting from the previous frame's values (the target's for the first).
  TWAnimationFrame& AddFrame();
  // The start of the last frame: the sum of the durations before it.
  float TotalTime() const;
  int CurrentFrame() const { return FCurrent; }
  // Gives the target the values at the animation's time.
  void Apply(float time);

  bool GetFocusable() const override { return false; }
  void Loaded() override;
  void Render() override {}

 private:
  std::string FControlName;
  TJWLControl* FTarget = nullptr;
  int FCurrent = 0;
  float FProgress = 0;
  float FCurrentStart = 0;
};

// One key frame: its own position, rotation, scale and alpha are the values.
class TWAnimationFrame : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  float Duration() const { return FDuration; }
  void SetDuration(float seconds) { FDuration = seconds; }
  TJWLPathInterpolation Interpolation() const { return FInterpolation; }
  void SetInterpolation(TJWLPathInterpolation interpolation) { FInterpolation = interpolation; }

  bool GetFocusable() const override { return false; }

 private:
  float FDuration = 1;
  TJWLPathInterpolation FInterpolation = ipCubic;
};

// Marks a grid point in a grid animation.
class TWAnimationGridPoint : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool GetFocusable() const override { return false; }
};

// A key-frame animation of a picture drawn on a grid; picture and grid size are set by code.
class TWAnimationGrid : public TWAnimation {
 public:
  static const TJWLControlClass Class;

  using TWAnimation::TWAnimation;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture Image;
  int32_t Cols = 0;
  int32_t Rows = 0;
};
