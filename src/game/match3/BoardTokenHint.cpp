// The hint arrows: six one-second legs back and forth over 20 pixels, faded in and out over 1 s.
#include "game/match3/BoardTokenHint.h"

#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"

#include <algorithm>
#include <cmath>

namespace {

// The loop in Inicia adds kPernas + 1 points per arrow, alternating between offset 0 and
// kAmplitude. The offsets run 0, 20, 0, 20, 0, 20, 0, so each arrow ends where it began.
constexpr int kPernas = 6;
constexpr float kPerna = 1;       // seconds
constexpr float kAmplitude = 20;  // pixels

}  // namespace

void TBoardTokenHint::Inicia(TBoardTokenHintPosition direcao, float x, float y) {
  TokenPosition = Vector2f(x, y);
  // Horizontal hints move along x and place the arrows 5 and 25 pixels away in y; vertical hints
  // swap the axes. The first arrow turns 0° or 90° and the second 180° or 270°, so the two arrows
  // face opposite ways.
  const bool horizontal = direcao == bthLeft || direcao == bthRight;
  const float rot1 = horizontal ? 0 : 90, rot2 = horizontal ? 180 : 270;
  // One arrow 5 pixels from the point, the other 25, across the direction of travel.
  const float lado1 = 5, lado2 = 25;
  for (int i = 0; i <= kPernas; ++i) {
    const float d = i % 2 == 0 ? 0 : kAmplitude;
    const TVector3f p1 = horizontal ? Vector3f(x + d, y + lado1, 0) : Vector3f(x + lado1, y + d, 0);
    const TVector3f p2 = horizontal ? Vector3f(x + d, y + lado2, 0) : Vector3f(x + lado2, y + d, 0);
    FPath.Path.Items.Add(kPerna, p1, Vector3f(0, 0, rot1));
    FPath2.Path.Items.Add(kPerna, p2, Vector3f(0, 0, rot2));
  }
  // Both paths are reset after their items are added, so each starts at its first point.
  FPath.Reset();
  FPath2.Reset();
  FPatternIndex = FBoard->PatternIndex(BoardPattern::kArrow);
  // The image is assigned only here, so OnDraw draws nothing until Inicia has run.
  FImage = FBoard->FImageInterface;
}

void TBoardTokenHint::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  FPath.doMove(dt);
  FPath2.doMove(dt);
  // Only FPath's end starts the fade-out. Both paths have the same leg times, so they finish
  // together.
  if (FPath.PathState.Done()) FVaiMorrer = true;
  if (FVaiMorrer) {
    FAlphaFade -= dt;
    if (FAlphaFade < 0) Dead();
  } else {
    FAlphaFade = std::min(FAlphaFade + dt, 1.0f);
  }
  // While the paths run, FAlphaFade climbs by dt up to 1, a fade-in of about one second. After
  // that it falls until it drops below 0. For example, 0.5 gives an alpha of lround(127.5) = 128.
  Alpha = static_cast<int32_t>(std::lround(255 * std::clamp(FAlphaFade, 0.0f, 1.0f)));
}

void TBoardTokenHint::OnDraw() {
  if (FBoard->DrawLayer() != 2 || FImage == nullptr || FPatternIndex < 0) return;
  for (const TPathObject* path : {&FPath, &FPath2}) {
    const TJWLPathState& s = path->PathState;
    FImage->Draw(s.Position().X, s.Position().Y, FPatternIndex, 1, s.Rotation().Z, Alpha);
  }
}

void TBoardTokenHint::OnFree() {
  // Clears the board's FHint only when it points at this hint, so the board does not keep a
  // pointer to a freed sprite.
  if (FBoard != nullptr && FBoard->FHint == this) FBoard->FHint = nullptr;
}
