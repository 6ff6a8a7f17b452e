// Swap-mode match detection with the crossing rule, the clearing and scoring of a match, and the picture
// test that decides which tokens match.
#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"
#include "game/progress/game_player.h"

namespace {

constexpr int32_t kMinimoLinha = 2;  // other tokens needed beside the leader for a line of three
constexpr size_t kMembrosPowerUp = 4;  // other tokens of a match that leaves a power-up

}  // namespace

bool TBoard::TokensCombinam(const TBoardObject* objeto, const TBoardToken* token) const {
  if (objeto == nullptr || token == nullptr) return false;
  if (objeto->FPatternIndex == token->FPatternIndex) return true;
  if (FMatchMode != mmPop && FMatchMode != mmChain) return false;
  const auto* outro = dynamic_cast<const TBoardToken*>(objeto);
  return (outro != nullptr && outro->EhPowerUp()) || token->EhPowerUp();
}

int32_t TBoard::VerificaCombinacao(int32_t coluna, int32_t linha, bool executa) {
  if (FMatchMode != mmSwap) return 0;
  TBoardTab* tab = Tab(coluna, linha);
  if (tab == nullptr) return 0;
  auto* t = dynamic_cast<TBoardToken*>(tab->FBoardObject);
  if (t == nullptr || t->Kill) return 0;
  if (tab->LiberadoKey() && t->FEmMovimento) return 0;
  t->CombinandoCom.clear();
  if (!t->GetPodeFazerCombinacao() && !t->FAcabouDeParar) return 0;

  // Walks one way from the token while the cells hold matching tokens that can combine.
  const auto anda = [&](int32_t dc, int32_t dl, std::vector<TBoardToken*>& linhaAtual) {
    for (int32_t c = coluna + dc, l = linha + dl;; c += dc, l += dl) {
      TBoardToken* outro = BoardTokenInColunaLinha(c, l);
      if (outro == nullptr || outro->Kill || !outro->GetPodeFazerCombinacao() || !TokensCombinam(outro, t)) return;
      linhaAtual.push_back(outro);
    }
  };
  std::vector<TBoardToken*> horizontal, vertical;
  anda(-1, 0, horizontal);
  anda(1, 0, horizontal);
  if (static_cast<int32_t>(horizontal.size()) < kMinimoLinha) horizontal.clear();
  anda(0, -1, vertical);
  anda(0, 1, vertical);
  if (static_cast<int32_t>(vertical.size()) < kMinimoLinha) vertical.clear();

  const auto resultado = static_cast<int32_t>(horizontal.size() + vertical.size());
  t->CombinandoCom = horizontal;
  t->CombinandoCom.insert(t->CombinandoCom.end(), vertical.begin(), vertical.end());
  if (!executa || resultado < kMinimoLinha) return resultado;

  // A bigger match through one of the members (the crossing of an L or a T) is led by that member.
  const std::vector<TBoardToken*> membros = t->CombinandoCom;
  for (TBoardToken* m : membros) {
    const TBoardTab* celula = m->FAnexadoEm;
    if (celula == nullptr) continue;
    if (VerificaCombinacao(celula->FColuna, celula->FLinha, false) > resultado) {
      VerificaCombinacao(celula->FColuna, celula->FLinha, true);
      return resultado;
    }
  }
  ExecutaMatch(*t);
  return resultado;
}

void TBoard::ExecutaMatch(TBoardToken& lider) {
  const std::vector<TBoardToken*> membros = lider.CombinandoCom;
  const bool saiu = lider.FazMatch(true);
  // Five or more leave a power-up where the leader stood; in chain mode a leading power-up, which has just
  // exploded, is replaced by the new one.
  TBoardTab* celula = lider.FAnexadoEm;
  if (membros.size() >= kMembrosPowerUp && celula != nullptr && (saiu || (lider.EhPowerUp() && FMatchMode == mmChain)))
    celula->CriaPowerUp();
  TokensGanhaScoreGold(lider);
  for (TBoardToken* m : membros) m->FazMatch(true);
  ContaMatch();
}

void TBoard::TokensGanhaScoreGold(TBoardToken& lider) {
  const auto outros = static_cast<int32_t>(lider.CombinandoCom.size());
  AdicionaScore(static_cast<float>(10 + 10 * outros), 1, lider.X, lider.Y);
  const TPlayer* jogador = Jogador();
  if (jogador != nullptr && lider.FTipo >= 1 && lider.FTipo <= kTokensGoldCount && jogador->TokensGold(lider.FTipo))
    FPlayLevelStatistics.AdicionaTokensGold(lider.FTipo, outros + 1);
}

void TBoard::ContaMatch() {
  ++FPlayLevelStatistics.FMatchs;
  FPlayLevelStatistics.SetMatchsAcumulados(FPlayLevelStatistics.FMatchsAcumulados + 1, Jogador());
  HintSome();
}
