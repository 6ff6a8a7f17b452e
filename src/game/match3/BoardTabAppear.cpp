// A cell appearing in the middle of play (a region opened by its key, a frame piece that changed with it), or
// vanishing when the level is completed: a wave that starts at the board's appear origin.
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
  IniciaOnda(0, 1);
  FAparecendo = true;
}

void TBoardTab::Some() {
  IniciaOnda(1, 0);
  FSumindo = true;
}

void TBoardTab::IniciaOnda(float alphaInicial, float alphaFinal) {
  const float distancia = std::hypot(static_cast<float>(FColuna - FBoard->OrigemFadeColuna),
                                     static_cast<float>(FLinha - FBoard->OrigemFadeLinha));
  // The scale rides on the path's x, the alpha on its colour.
  FTabAparecePath = std::make_unique<TPathObject>(false, ipLinear);
  FTabAparecePath->AddKey(Vector3f(kEscalaInicial, 0, 0), Vector3f_Zero, Color4f(1, 1, 1, alphaInicial),
                          kAtrasoPorCelula * distancia);
  FTabAparecePath->AddKey(Vector3f(kEscalaInicial, 0, 0), Vector3f_Zero, Color4f(1, 1, 1, alphaInicial), kTempoFade);
  FTabAparecePath->AddKey(Vector3f(1, 0, 0), Vector3f_Zero, Color4f(1, 1, 1, alphaFinal), 0);
  FTabAparecePath->Reset();
  SeguePathAparecer();
}

void TBoardTab::AnimaAparecimento(float dt) {
  if (!FTabAparecePath) return;
  FTabAparecePath->doMove(dt);
  SeguePathAparecer();
  if (!FTabAparecePath->PathState.Done()) return;
  FAparecendo = false;  // a vanished cell keeps FSumindo
  FTabAparecePath.reset();
}

void TBoardTab::SeguePathAparecer() {
  const TJWLPathState& estado = FTabAparecePath->PathState;
  FScale = estado.Position().X;
  FAlpha = 255 * estado.Color().Alpha;
}
