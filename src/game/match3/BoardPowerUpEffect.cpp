// The power-up effects' pictures from the "interface" atlas.
#include "game/match3/BoardPowerUpEffect.h"

#include "engine/graphics/jwlImageList.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Engine.h"

// The atlas is looked up again on each call. Without an image list or an "interface" atlas, FImage
// is left null and the index is -1.
void TBoardPowerUpEffect::UsaPatternInterface(std::string_view pattern) {
  TJWLImageList* images = FBoard->FParent->FImages;
  FImage = images != nullptr ? images->Find("interface") : nullptr;
  FPatternIndex = FImage != nullptr ? FImage->Patterns.IndexOf(pattern) : -1;
}

void TBoardPowerUpEffect::DesenhaPattern(float scale, float angle, int32_t alpha) const {
  // A missing atlas, an unknown pattern or an alpha of 0 or below draws nothing.
  if (FImage == nullptr || FPatternIndex < 0 || alpha <= 0) return;
  FImage->Draw(X, Y, FPatternIndex, scale, angle, alpha);
}
