// A broken gold tile swells, spins and fades; a broken metal tile's shard flies up and falls away.
#include "game/match3/BoardTileBreak.h"

#include "game/match3/Board.h"
#include "game/match3/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFase = 0.5f;  // seconds of each phase of the gold tile
constexpr float kQuedaAntesDeSumir = 300;  // pixels below its start before the shard fades
constexpr float kFadeLasca = 1.3f;  // alpha per second
constexpr float kEscalaMaxima = 1.1f;

}  // namespace

void TTileOuroQuebrado::Inicia(int32_t patternIndex) {
  FPatternIndex = patternIndex;
  // Position z carries the scale; the colour's alpha the fade.
  FPath.Path.Items.Add(kFase, Vector3f(X, Y, 1.0f), clrWhite, Vector3f(0, 0, 0));
  FPath.Path.Items.Add(kFase, Vector3f(X, Y, kEscalaMaxima), clrWhite, Vector3f(0, 0, 0));
  FPath.Path.Items.Add(0, Vector3f(X, Y, 0), Color4f(1, 1, 1, 0), Vector3f(0, 0, 360));
  FPath.Reset();
}

void TTileOuroQuebrado::OnProc() {
  FPath.doMove(FBoard->BoardMoveCount);
  FScale = FPath.PathState.Position().Z;
  Angle = FPath.PathState.Rotation().Z;
  Alpha = static_cast<int32_t>(std::lround(255 * FPath.PathState.Color().Alpha));
  if (FPath.PathState.Done()) Dead();
}

void TTileOuroQuebrado::OnDraw() {
  if (FBoard->DrawLayer() != 2 || FImage == nullptr || FPatternIndex < 0) return;
  FImage->Draw(X, Y, FPatternIndex, FScale, Angle, Alpha);
}

void TTileLasca::Inicia(int32_t patternIndex, TRandom& random) {
  FPatternIndex = patternIndex;
  FInicioY = Y;
  // Mostly up and to the left, drifting further the way it first went, then pulled down.
  FVelocidade.X = 21.0f - 70.0f * static_cast<float>(random.Random(6));
  FVelocidade.Y = -420.0f - 70.0f * static_cast<float>(random.Random(4));
  FAceleracao.X = FVelocidade.X < 0 ? -200.0f : 200.0f;
  FAceleracao.Y = 1500.0f;
}

void TTileLasca::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  FVelocidade.X += FAceleracao.X * dt;
  FVelocidade.Y += FAceleracao.Y * dt;
  X += FVelocidade.X * dt;
  Y += FVelocidade.Y * dt;
  FScale = std::min(FScale + dt, kEscalaMaxima);
  if (Y - FInicioY > kQuedaAntesDeSumir) FAlphaFade -= kFadeLasca * dt;
  Alpha = static_cast<int32_t>(std::lround(255 * std::max(FAlphaFade, 0.0f)));
  if (FAlphaFade <= 0) Dead();
}

void TTileLasca::OnDraw() {
  if (FBoard->DrawLayer() != 2 || FImage == nullptr || FPatternIndex < 0) return;
  FImage->Draw(X, Y, FPatternIndex, FScale, 0, Alpha);
}
