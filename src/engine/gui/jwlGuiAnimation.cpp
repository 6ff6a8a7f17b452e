// The sprite animation reference: resolving through the engine's animation set and image list.
#include "engine/gui/jwlGuiAnimation.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiEngine.h"

void TJWLGuiAnimation::SetAnimationName(const std::string& name) {
  FAnimationName = name;
  const TJWLAnimationSet* set = FEngine.Animations();
  FAnimation = set ? set->Find(name) : nullptr;
  if (FAnimation) SetImageName(FAnimation->ImageName);
  Reset();
}

void TJWLGuiAnimation::SetImageName(const std::string& name) {
  FImageName = name;
  const TJWLImageList* images = FEngine.Images();
  FImage = images && !name.empty() ? images->Find(name) : nullptr;
}

void TJWLGuiAnimation::Reset() {
  if (FAnimation) FAnimation->Reset(FState);
  else FState = {};
}

void TJWLGuiAnimation::Update(float frameTime) {
  if (FAnimation) FAnimation->Update(FState, frameTime);
}

void TJWLGuiAnimation::Draw(float x, float y, float scale, float angle) {
  // The set or the image may have arrived after the record was read.
  if (!FImage) SetAnimationName(FAnimationName);
  if (FImage && FState.Pattern >= 0) FImage->Draw(x, y, FState.Pattern, scale, angle, 255);
}
