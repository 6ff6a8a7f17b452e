// A cell appearing in the middle of play (a region opened by its key, a frame piece that changed with it):
// a wave that starts at the board's appear origin.
#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"

#include <cmath>
#include <memory>

namespace {

constexpr float kEscalaInicial = 1.2f;
constexpr float kAtrasoPorCelula = 0.1f;  // seconds per cell of distance from the origin
constexpr float kTempoFade = 0.5f;

}  // namespace

void TBoardTab::Aparece() {
  const float distancia = std::hypot(static_cast<float>(FColuna - FBoard->OrigemFadeColuna),
                                     static_cast<float>(FLinha - FBoard->OrigemFadeLinha));
  // The scale rides on the path's x, the alpha on its colour.
  FTabAparecePath = std::make_unique<TPathObject>(false, ipLinear);
  FTabAparecePath->AddKey(Vector3f(kEscalaInicial, 0, 0), Vector3f_Zero, Color4f(1, 1, 1, 0),
                          kAtrasoPorCelula * distancia);
  FTabAparecePath->AddKey(Vector3f(kEscalaInicial, 0, 0), Vector3f_Zero, Color4f(1, 1, 1, 0), kTempoFade);
  FTabAparecePath->AddKey(Vector3f(1, 0, 0), Vector3f_Zero, Color4f(1, 1, 1, 1), 0);
  FTabAparecePath->Reset();
  FAparecendo = true;
  SeguePathAparecer();
}

void TBoardTab::AnimaAparecimento(float dt) {
  if (!FAparecendo) return;
  FTabAparecePath->doMove(dt);
  SeguePathAparecer();
  if (!FTabAparecePath->PathState.Done()) return;
  FAparecendo = false;
  FTabAparecePath.reset();
}

void TBoardTab::SeguePathAparecer() {
  const TJWLPathState& estado = FTabAparecePath->PathState;
  FScale = estado.Position().X;
  FAlpha = 255 * estado.Color().Alpha;
}
