// The axe: a swing back and forth over the target, a fade, then one hit with its sides broken.
#include "game/match3/BoardAxe.h"

#include "game/match3/Board.h"
#include "game/match3/BoardObject.h"
#include "game/match3/BoardTab.h"
#include "game/match3/InterfacePatterns.h"

#include <cmath>

namespace {

constexpr float kPerna = 0.4f;     // seconds of each part of the swing
constexpr float kRecuo = 25;        // the picture's top-left corner is this far up and left of the cell's
constexpr float kCentro = 25;

}  // namespace

void TUsaMachado::Inicia(TBoardTab& origem) {
  FOrigem = &origem;
  UsaPatternInterface(InterfacePattern::kAxe);
  X = origem.X - kRecuo;
  Y = origem.Y - kRecuo;
  const TVector3f posicao = Vector3f(X, Y, 0);
  auto& keys = FPath.Path.Items;
  keys.Add(kPerna, posicao, clrWhite, Vector3f(0, 0, 0));
  keys.Add(kPerna, posicao, clrWhite, Vector3f(0, 0, -50));
  keys.Add(kPerna, posicao, clrWhite, Vector3f(0, 0, 40));
  keys.Add(0, posicao, Color4f(1, 1, 1, 0), Vector3f(0, 0, 40));
  FPath.Reset();
  FBoard->TocaSfx("sfx-powerup-axe", origem.X, origem.Y);
}

void TUsaMachado::OnProc() {
  // The target's object waits under the axe.
  if (TBoardObject* objeto = FOrigem->FBoardObject) {
    objeto->FTravadoNoTab = true;
    objeto->TravadoNoTabTickCount = 0;
  }
  FPath.doMove(FBoard->BoardMoveCount);
  Angle = FPath.PathState.Rotation().Z;
  Alpha = static_cast<int32_t>(std::lround(255 * FPath.PathState.Color().Alpha));
  if (FPath.PathState.Done()) Acerta();
}

void TUsaMachado::Acerta() {
  Dead();
  FBoard->AdicionaParticulasFrente("powerupexplode", "particles", FOrigem->X + kCentro, FOrigem->Y + kCentro);
  TBoardObject* objeto = FOrigem->FBoardObject;
  if (objeto == nullptr || objeto->Kill) return;
  objeto->Explode(true);
  FBoard->PontuaAcerto(*objeto);
}

void TUsaMachado::OnDraw() {
  if (FBoard->DrawLayer() == 2) DesenhaPattern(1, Angle, Alpha);
}
