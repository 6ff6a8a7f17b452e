// The board's two draw passes over its sprite list.
#include "game/match3/Board.h"

namespace {

constexpr float kDesignWidth = 1024, kDesignHeight = 768;

}  // namespace

void TBoard::doDraw() {
  FDrawLayer = 1;
  FBoardSprites.Draw();
  FDrawLayer = 2;
  FBoardSprites.Draw();
  FDrawLayer = 0;
}

TRectf TBoard::VisibleArea() const {
  const auto w = static_cast<float>(Info.TabWidth), h = static_cast<float>(Info.TabHeight);
  return Rectf(-w, -h, kDesignWidth + w, kDesignHeight + h);
}
