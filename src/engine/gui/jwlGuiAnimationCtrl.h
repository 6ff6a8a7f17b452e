// TJWLAnimationCtrl: plays one frame animation of the engine's set and says when it has ended.
#pragma once

#include "engine/gui/jwlGuiAnimation.h"
#include "engine/gui/jwlGuiControl.h"

class TJWLAnimationCtrl : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  // Loaded drives any playing animation to its end with this many updates of this many seconds.
  static constexpr int LoadedUpdates = 10;
  static constexpr float LoadedUpdateTime = 1e15f;

  explicit TJWLAnimationCtrl(TJWLGuiEngine& engine) : TJWLControl(engine), FAnimation(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiAnimation& SpriteAnimation() { return FAnimation; }
  const TJWLGuiAnimation& SpriteAnimation() const { return FAnimation; }
  const std::string& AnimationName() const { return FAnimation.AnimationName(); }
  // Selects the animation by name and starts it over.
  void SetAnimationName(const std::string& name) { FAnimation.SetAnimationName(name); }
  const std::string& OnAnimationEnd() const { return FOnAnimationEnd; }
  void SetOnAnimationEnd(const std::string& function) { FOnAnimationEnd = function; }

  std::string GetDefaultName() const override { return "AnimationCtrl"; }
  bool GetFocusable() const override { return false; }
  void Loaded() override;
  // Runs OnAnimationEnd in the frame the animation stops.
  void Update(float frameTime) override;
  void Render() override;

 private:
  TJWLGuiAnimation FAnimation;
  std::string FOnAnimationEnd;
};
