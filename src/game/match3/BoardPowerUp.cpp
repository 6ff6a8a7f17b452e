// The on-board power-up: its creation on a cell, its explosion in a cross, its fade, glow and picture.
#include "game/match3/BoardPowerUp.h"

#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardTab.h"
#include "game/match3/Match3Engine.h"
#include "game/progress/game_player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kObjectLayer = 0;
constexpr float kAparece = 0.2f;       // five times slower than a token: 1 s
constexpr float kIdadeParaExplodir = 1;  // seconds during which other explosions leave it alone
constexpr float kFade = 1;               // per second once exploded
constexpr float kCentro = 25;

}  // namespace

void TBoardTab::CriaPowerUp() {
  if (TBoardObject* anterior = FBoardObject) {
    // A leader already cleared by its match has hit its neighbours then.
    if (!anterior->FMorrendo) {
      anterior->QuebraLaterais();
      anterior->FMorrendo = true;
    }
    anterior->Desanexa();
  }
  FBoard->FPrecisaHintTime = 0;
  CriaObjeto<TBoardPowerUp>(kObjectLayer)->FAparecendoSpeed = kAparece;
  FBoard->AdicionaParticulasFrente("powerupexplode", "particles", X + kCentro, Y + kCentro);
  FBoard->TocaSfx("sfx-bonus-powerup-create", X, Y);
  TPlayer* jogador = FBoard->Jogador();
  if (jogador != nullptr && jogador->ShowHelp() && !jogador->Messages().helpbonuspowerup) {
    jogador->Messages().helpbonuspowerup = true;
    FBoard->FParent->Host().MostraAjuda("helpbonuspowerup", "/videos/Tutorial-Onboard-Powerup.ogv");
  }
}

void TBoardPowerUp::Init() {
  SetTipoEmTodosOsModos(FBoard->SorteiaTipoNovoToken());
  FTipo = -1;
  FGlowIndex = FBoard->PatternIndex(BoardPattern::kOnboardPowerUpGlow);
}

void TBoardPowerUp::OnProc() {
  TBoardToken::OnProc();
  if (Kill || FMorrendo) return;
  const float dt = FBoard->BoardMoveCount;
  FGlow.doMove(dt);
  FNaoExpodeTickCount += dt;
  if (!FExplodindo) {
    if (FAnexadoEm != nullptr && FAnexadoEm == FBoard->FTabEmFoco && FBoard->FParent->Mouse().DblClick())
      ExplodePowerUp();
    return;
  }
  // Exploded: it stays on its cell, out of play, while it fades.
  FTravadoNoTab = true;
  TravadoNoTabTickCount = 0;
  AlphaAnim -= kFade * dt;
  Alpha = static_cast<int32_t>(std::lround(255 * std::clamp(AlphaAnim * FAlphaAparecendo, 0.0f, 1.0f)));
  if (AlphaAnim <= 0) Dead();
}

bool TBoardPowerUp::FazMatch(bool /*quebraLaterais*/) {
  FBoard->FPrecisaHintTime = 0;
  if (!FExplodindo) ExplodePowerUp();
  return false;
}

void TBoardPowerUp::Explode(bool /*quebraLaterais*/) {
  if (!FExplodindo && FNaoExpodeTickCount >= kIdadeParaExplodir) ExplodePowerUp();
}

bool TBoardPowerUp::OnTerminouSwap() {
  if (FBoard->FMatchMode != mmSwap) return false;
  if (!FExplodindo) ExplodePowerUp();
  return true;
}

void TBoardPowerUp::ExplodePowerUp() {
  FExplodindo = true;
  // It leaves the board as a token of its pop-and-chain kind.
  FBoard->ContaTokenColetado(FTipo == -1 ? FTipoPopChain : FTipo);
  if (TBoardTab* tab = FAnexadoEm) {
    const int32_t c = tab->FColuna, l = tab->FLinha;
    for (const int32_t d : {1, 2})
      for (const auto& [dc, dl] : {std::pair{0, -d}, std::pair{0, d}, std::pair{-d, 0}, std::pair{d, 0}})
        FBoard->ExplodeSePuder(*tab, c + dc, l + dl);
    tab->QuebraSpecialTokenSeTiver();
  }
  FBoard->TocaSfx("sfx-bonus-powerup-used", X, Y);
}

void TBoardPowerUp::OnDraw() {
  TBoardToken::OnDraw();
  if (!CelulaLiberada() || (DrawLayer() != 1 && !FEmMovimento)) return;
  const float alpha = FGlow.GetValor() * static_cast<float>(AlphaComCelula()) / 255;
  DesenhaPattern(FGlowIndex, 0, 0, FScale, static_cast<int32_t>(std::lround(alpha)), dfADD);
}
