// The board's frame in its fixed order, the play mode of its tokens, and the periodic glow wave.
#include "game/match3/Board.h"

#include "game/match3/BoardToken.h"

#include <cmath>

namespace {

// The glow wave runs every 50 s of play; its timer starts at 45, so the first wave comes after 5 s.
constexpr float kGlowTudoIntervalo = 50;

}  // namespace

// Runs one frame of the board. The order matters: the glow timer, selection and objective updates
// run every frame, but on the first frame after completion the method returns before the sprites,
// the game logic, the completion test and the path animations.
void TBoard::doMove(float dt) {
  // The frame's dt is stored so that sprites can read it in their own step. The key and chest
  // release animations advance by it.
  BoardMoveCount = dt;
  FTickCount += dt;
  FTabEmFoco = nullptr;
  if (getJogando()) {
    GlowTudoTickCount += dt;
    // The timer only grows while playing. It is reset to 0 after each wave, so waves come 50 s
    // apart from then on.
    if (GlowTudoTickCount >= kGlowTudoIntervalo) {
      GlowTudoTickCount = 0;
      GlowTudo();
    }
  }
  // While a powerup is active, no cell stays selected.
  if (FActivePowerup != bpNone) FTabSelecionado = nullptr;
  ControlaBrilhoSpecialToken(dt);
  ControlaTokenAjuda(dt);
  FPlayLevelStatistics.doMove(dt);
  FBoardObjective.doMove(dt, [this](const std::string& sfx) { TocaSfx(sfx); });
  // Any frame that is not in play sets the playing time back to 0.
  FTickCountPlaying = getJogando() ? FTickCountPlaying + dt : 0;
  // This happens once: the flag is set and the rest of this frame is skipped.
  if (FLevelCompleted && !FJaMostrouLevelCompletedDialog) {
    FJaMostrouLevelCompletedDialog = true;
    return;
  }
  FBoardSprites.Proc();
  // The level leaves its start state only when the appearing path has finished.
  if (FLevelStatus == lsStart && FAparecendoPath.PathState.Done()) FLevelStatus = lsPlaying;
  if (getPodeMover()) {
    ContaTempoJogado(dt);
    ControlaLogica();
    VerificaQuedas();
    ControlaTickCounts(dt);
  }
  VerificaSeCompletouLevel(dt);
  FAparecendoPath.doMove(dt);
  FEscalaFoco.doMove(dt);
  FGlowScale.doMove(dt);
}

// This is false as soon as the level is completed or timed play runs out, even while the status
// still reads as playing.
bool TBoard::getPodeMover() const {
  return (FLevelStatus == lsPlaying || FLevelStatus == lsCompletedWaitingStopEverything) && !FLevelCompleted &&
         !FTempoEsgotado;
}

void TBoard::SetMatchMode(TMatchMode mode) {
  FMatchMode = mode;
  for (auto& column : FTabs)
    for (TBoardTab* tab : column) {
      auto* token = dynamic_cast<TBoardToken*>(tab->FBoardObject);
      if (token == nullptr) continue;
      const bool popChain = mode == mmPop || mode == mmChain;
      // Pop and chain modes show a token's FTipoPopChain when it is at least 1. Every other case
      // keeps FTipo.
      token->SetTipo(popChain && token->FTipoPopChain >= 1 ? token->FTipoPopChain : token->FTipo);
    }
}

void TBoard::GlowTudo() {
  for (auto& column : FTabs)
    for (TBoardTab* tab : column) {
      auto* token = dynamic_cast<TBoardToken*>(tab->FBoardObject);
      if (token == nullptr) continue;
      // This is the distance from cell (1,1). For example, cell (4,5) gives hypot(3,4) = 5, so
      // FGlowPos = -10 - 50 = -60, while cell (1,1) gets -10.
      const float distancia = std::hypot(static_cast<float>(tab->FColuna - 1), static_cast<float>(tab->FLinha - 1));
      token->FGlowPos = -10 - 10 * distancia;
    }
}
