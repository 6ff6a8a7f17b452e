// The armed tool: arming, using it on a cell (each tool's launch), the record of the tools used in the level
// with its award, and whether power-ups are still at work.
#include "game/match3/Board.h"

#include "game/match3/BoardArrow.h"
#include "game/match3/BoardAxe.h"
#include "game/match3/BoardBombThrow.h"
#include "game/match3/BoardPowerUp.h"
#include "game/match3/BoardPowerUpEffect.h"
#include "game/match3/BoardTab.h"
#include "game/match3/Match3Engine.h"
#include "game/progress/game_player.h"

namespace {

constexpr int32_t kToolLayer = 100;
constexpr float kFlechaSegura = -1;  // the arrow's row is held 2 s: the hold ends once this timer passes 1

}  // namespace

void TBoard::SetActivePowerup(TBoardPowerUpType tool) {
  FActivePowerup = tool;
  if (FParent->Mouse().Down()) TocaSfx("click");
  if (tool == bpNone) FParent->LimpaMouse();
}

void TBoard::UsaPowerUp(TBoardTab& tab) {
  const TBoardPowerUpType tool = FActivePowerup;
  if (tool == bpNone) return;
  FPlayLevelStatistics.FMatchsAcumulados = 0;
  SetActivePowerup(bpNone);
  UsouPower[static_cast<size_t>(tool) - 1] = true;
  switch (tool) {
    case bpAxe: CriaEfeito<TUsaMachado>(kToolLayer)->Inicia(tab); break;
    case bpBomb: CriaEfeito<TJogaBomba>(kToolLayer)->Inicia(tab); break;
    case bpBombSpikes: CriaEfeito<TJogaBombaSpike>(kToolLayer)->Inicia(tab); break;
    case bpArrow:
      for (int32_t coluna = 0; coluna < Info.TotalColunas; ++coluna) {
        TBoardObject* objeto = TabPodeExplodir(coluna, tab.FLinha) ? Tab(coluna, tab.FLinha)->FBoardObject : nullptr;
        if (objeto == nullptr || !objeto->PodeSerMorto()) continue;
        objeto->FTravadoNoTab = true;
        objeto->TravadoNoTabTickCount = kFlechaSegura;
      }
      for (const int32_t direcao : {-1, 1}) CriaEfeito<TFlecha>(kToolLayer)->Inicia(tab, direcao);
      TocaSfx("sfx-powerup-bow-and_arrow", tab.X, tab.Y);
      break;
    case bpNone: break;
  }
  // The four may be used over several levels of one run of the program.
  const bool quatroNoRun = FParent->Host().UsedPowerUpInRun(static_cast<int32_t>(tool));
  TPlayer* jogador = Jogador();
  if (jogador != nullptr && quatroNoRun) jogador->UsouOsQuatroPowerUps();
}

void TBoard::PontuaAcerto(TBoardObject& objeto) {
  auto* token = dynamic_cast<TBoardToken*>(&objeto);
  if (token == nullptr) return;
  // A match of one: whatever the token last led does not count here.
  token->CombinandoCom.clear();
  TokensGanhaScoreGold(*token);
}

bool TBoard::PowerUpsEmAcao() const {
  for (int32_t i = 0; i < FBoardSprites.FCount; ++i) {
    const bslCSprite2D* sprite = FBoardSprites.GetSprite(i);
    if (sprite == nullptr || sprite->Kill) continue;
    if (dynamic_cast<const TBoardPowerUpEffect*>(sprite) != nullptr) return true;
    const auto* powerUp = dynamic_cast<const TBoardPowerUp*>(sprite);
    if (powerUp != nullptr && powerUp->FExplodindo) return true;
  }
  return false;
}
