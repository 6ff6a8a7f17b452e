// The end of a level: the time limit of timed play, the completion test at rest and the completion with
// what it reports to the profile and hands to the level screen.
#include "game/match3/Board.h"

#include "game/match3/BoardTab.h"
#include "game/match3/LevelResults.h"
#include "game/match3/Match3Engine.h"
#include "game/progress/game_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kTempoParadoCompleta = 1;  // seconds of rest once the objectives are complete
constexpr float kAtrasoJanela = 2.5f, kAtrasoJanelaComAwards = 10.5f, kAtrasoAward = 2;
constexpr float kFadeTimeOver = 0.5f, kFadeOutMusica = 1;
constexpr int64_t kOuroChest = 1500, kOuroSpecialTile = 20, kOuroToken = 2;
constexpr int32_t kProgressoFinal = 100;

int32_t Satura(int64_t valor) {
  return static_cast<int32_t>(std::clamp<int64_t>(valor, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool TBoard::JogoCronometrado() const {
  const TPlayer* jogador = Jogador();
  return jogador != nullptr && jogador->GameMode() == gmTimed;
}

void TBoard::ContaTempoJogado(float dt) {
  FPlayLevelStatistics.FTime += dt;
  if (!JogoCronometrado() || FTempoEsgotado) return;
  const auto limite = static_cast<float>(FLevelTime);
  if (FPlayLevelStatistics.FTime <= limite) return;
  FPlayLevelStatistics.FTime = limite;
  FTempoEsgotado = true;
  FParent->Host().ShowForm("formTimeOver", kFadeTimeOver);
}

void TBoard::VerificaSeCompletouLevel(float dt) {
  const bool emJogo = FLevelStatus == lsPlaying || FLevelStatus == lsCompletedWaitingStopEverything;
  // Once timed play ran out the board stays stopped, whatever its counters still show.
  if (!emJogo || FLevelCompleted || FTempoEsgotado) {
    FCompletouTickCount = 0;
    return;
  }
  if (!FBoardObjective.GetCompleted([this] { return GetBoardStatistics(); })) return;
  // The second of rest counts from the last thing that moved: a level never ends in the middle of a cascade.
  if (TaTudoParado()) {
    FCompletouTickCount += dt;
  } else {
    FCompletouTickCount = 0;
    FLevelStatus = lsCompletedWaitingStopEverything;
  }
  if (FCompletouTickCount > kTempoParadoCompleta) CompletouLevel();
}

void TBoard::CompletouLevel() {
  // Whoever sees the completion again, the profile is paid once.
  if (FLevelCompleted) return;
  TMatch3Host& host = FParent->Host();
  TPlayer* jogador = Jogador();
  TLevelResults r;

  r.WindowDelay = kAtrasoJanela;
  if (host.AwardsWaiting()) {
    r.WindowDelay = kAtrasoJanelaComAwards;
    host.DelayFirstAward(kAtrasoAward);
  }

  FLevelStatus = lsCompleted;
  host.PlayMusic("LevelCompleted", false, 1.0f, 1.0f, false);
  FLevelCompleted = true;
  for (auto& coluna : FTabs)
    for (TBoardTab* tab : coluna) tab->Some();
  HintSome();

  if (jogador != nullptr) r.Progress = jogador->Messages().Ending ? kProgressoFinal : jogador->Level();
  TocaSfx("sfx-level-finished-jingle");
  host.FadeOutMusic(kFadeOutMusica);

  r.PlayedTime = FPlayLevelStatistics.FTime;
  r.LevelTime = static_cast<float>(FLevelTime);
  r.Timed = JogoCronometrado();
  if (jogador != nullptr) {
    jogador->LevelCompletedIn(r.PlayedTime);
    jogador->LevelCompletedInMode(FMatchMode);
  }

  r.Score = std::llround(static_cast<double>(FPlayLevelStatistics.FScore));
  if (jogador != nullptr) jogador->AddScore(FPlayLevelStatistics.FScore);
  FPlayLevelStatistics.FScore = 0;

  r.Chests = FBoardObjective.FChests;
  r.SpecialTiles = FBoardObjective.FSpecialToken;
  for (int32_t kind = 1; kind <= TPlayLevelStatistics::kTokenKinds; ++kind)
    if (FPlayLevelStatistics.TokensGold[static_cast<size_t>(kind - 1)] != 0) r.GoldKinds.push_back(kind);
  r.GoldTokens = FPlayLevelStatistics.TotalTokensGold();
  r.Bonus = kOuroChest * r.Chests + kOuroSpecialTile * r.SpecialTiles + kOuroToken * r.GoldTokens;

  FPlayLevelStatistics.FGold = Satura(int64_t{FPlayLevelStatistics.FGold} + r.Bonus);
  if (jogador != nullptr) {
    r.PlayerGold = jogador->Gold();
    jogador->AddGold(r.Bonus);
    jogador->AdvanceLevel();
    jogador->LevelsCompletedInARun(host.CountLevelInARow());
  } else {
    host.CountLevelInARow();
  }

  host.LevelCompleted(r);
  host.SaveGame();
}
