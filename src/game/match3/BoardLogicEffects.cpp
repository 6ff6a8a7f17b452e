// What the rules hand to the rest of the game: sounds, front particles, the active player, score and the
// objective counts of collected tokens.
#include "game/match3/Board.h"
#include "game/match3/BoardScoreBonus.h"
#include "game/match3/Match3Engine.h"
#include "engine/graphics/jwlParticle.h"

namespace {

constexpr int32_t kScoreBonusLayer = 10;

}  // namespace

void TBoard::TocaSfx(const std::string& name, float x, float y) const { FParent->PlaySfx(name, x, y); }

void TBoard::AdicionaParticulasFrente(std::string_view effect, std::string_view image, float x, float y) const {
  AdicionaParticulas(effect, image, &FParent->ParticlesFront(), x, y);
}

TPlayer* TBoard::Jogador() const { return FParent->Host().Jogador(); }

void TBoard::AdicionaScore(float pontos, int32_t tipo, float x, float y) {
  TScoreBonus::TEstilo estilo{};
  if (!TScoreBonus::Estilo(tipo, estilo)) return;
  // Gold tiles and chests show their gold here; it is paid at completion.
  if (tipo <= 3) FPlayLevelStatistics.FScore += pontos;
  CriaEfeito<TScoreBonus>(kScoreBonusLayer)->Inicia(pontos, estilo, x, y);
}

void TBoard::ContaTokenColetado(int32_t tipo) {
  TBoardObjective& o = FBoardObjective;
  if (tipo <= 0) return;
  if (tipo == o.FToken1Index) ++o.FToken1;
  if (tipo == o.FToken2Index) ++o.FToken2;
  if (tipo == o.FToken3Index) ++o.FToken3;
}
