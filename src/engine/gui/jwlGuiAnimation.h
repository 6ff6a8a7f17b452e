// TJWLGuiAnimation: a frame animation of the engine's animation set, referenced by name, with its own
// play state; the animation control draws it.
#pragma once

#include "engine/graphics/jwlAnimation.h"
#include "engine/gui/jwlGuiProperty.h"

#include <string>

class TJWLGuiEngine;
class TJWLImage;

class TJWLGuiAnimation {
 public:
  explicit TJWLGuiAnimation(TJWLGuiEngine& engine) : FEngine(engine) {}

  const std::string& AnimationName() const { return FAnimationName; }
  // Finds the animation in the engine's set, takes its image name and image, and starts it over.
  void SetAnimationName(const std::string& name);
  const std::string& ImageName() const { return FImageName; }
  // Finds the image in the engine's image list.
  void SetImageName(const std::string& name);
  const TJWLAnimationState& State() const { return FState; }
  TJWLAnimation* Resolved() const { return FAnimation; }
  TJWLImage* Image() const { return FImage; }

  void Reset();
  void Update(float frameTime);
  // The current frame's pattern, fully opaque; the names are resolved again while the image is missing.
  void Draw(float x, float y, float scale, float angle);
  // Draws nothing, as the image's alpha draw does.
  void DrawAlpha(float, float, float) {}

 private:
  TJWLGuiEngine& FEngine;
  std::string FAnimationName;
  TJWLAnimationState FState;
  TJWLAnimation* FAnimation = nullptr;
  std::string FImageName;
  TJWLImage* FImage = nullptr;
};

// The record of a control that owns one animation reference: its name, as a tagged string. C reaches it
// through SpriteAnimation() (const and not).
template <class C>
inline const TJWLPropertyInfo JWLGuiAnimationProperties[] = {
    {"Animation", ptString,
     [](const TJWLControl& c) -> TJWLPropertyValue { return static_cast<const C&>(c).SpriteAnimation().AnimationName(); },
     [](TJWLControl& c, const TJWLPropertyValue& v) {
       static_cast<C&>(c).SpriteAnimation().SetAnimationName(std::get<std::string>(v));
     },
     std::string(), {}, {}, {}, pfStored},
};
