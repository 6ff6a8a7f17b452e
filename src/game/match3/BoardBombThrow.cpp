// The thrown bombs: the flight from the meter to the target, and the cells each one sends explosions to.
#include "game/match3/BoardBombThrow.h"

#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"

namespace {

constexpr float kPerna = 0.7f;  // seconds of each leg of the throw
constexpr float kEscalaNoAlto = 1.3f;

}  // namespace

void TJogaBomba::Inicia(TBoardTab& origem) {
  FOrigem = &origem;
  UsaPatternInterface(Pattern());
  // Position z carries the scale.
  auto& keys = FPath.Path.Items;
  keys.Add(kPerna, 50, 700, 1);
  keys.Add(kPerna, 512, 384, kEscalaNoAlto);
  keys.Add(0, origem.X, origem.Y, 1);
  FPath.Reset();
  X = 50;
  Y = 700;
  FBoard->TocaSfx(Som(), origem.X, origem.Y);
}

void TJogaBomba::OnProc() {
  FPath.doMove(FBoard->BoardMoveCount);
  const TVector3f& p = FPath.PathState.Position();
  X = p.X;
  Y = p.Y;
  FScale = p.Z;
  if (!FPath.PathState.Done()) return;
  Dead();
  Explode();
}

void TJogaBomba::ExplodeEm(int32_t coluna, int32_t linha) {
  FBoard->ExplodeSePuder(*FOrigem, coluna, linha, "smoke", "bombexplode");
}

void TJogaBomba::Explode() {
  const int32_t c = FOrigem->FColuna, l = FOrigem->FLinha;
  // The target, above and below it; the column to the right: middle, below, above; the column to the left:
  // middle, above, below.
  for (const auto& [dc, dl] : {std::pair{0, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1},
                               std::pair{1, -1}, std::pair{-1, 0}, std::pair{-1, -1}, std::pair{-1, 1}})
    ExplodeEm(c + dc, l + dl);
}

void TJogaBombaSpike::Explode() {
  // The whole row, then the whole column: the target is hit twice.
  for (int32_t coluna = 1; coluna <= FBoard->Info.TotalColunas; ++coluna) ExplodeEm(coluna, FOrigem->FLinha);
  for (int32_t linha = 1; linha <= FBoard->Info.TotalLinhas; ++linha) ExplodeEm(FOrigem->FColuna, linha);
}

void TJogaBomba::OnDraw() {
  if (FBoard->DrawLayer() == 2) DesenhaPattern(FScale, 0, 255);
}
