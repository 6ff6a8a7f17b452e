// Chain mode: a path dragged through orthogonally adjacent equal tokens, cleared when the button comes up.
#include "game/match3/BoardM3.h"

#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"

#include <algorithm>

namespace {

constexpr size_t kChainMinima = 3;

}  // namespace

void TBoardM3::ControlaLogicaChain() {
  CortaChainNoPrimeiroInvalido();
  if (getJogando() && !TerminaChain()) {
    TBoardToken* token = TokenEmFoco();
    if (token != nullptr && token->GetPodeFazerCombinacao()) ComecaOuEstendeChain(*token);
  }
  if (!Mouse().Down()) MouseDownFazendoChain = false;
}

bool TBoardM3::TerminaChain() {
  const bool soltouArrastando = MouseDownFazendoChain && !Mouse().Down() && ChainList.size() >= 2;
  if (!soltouArrastando && !Mouse().Up()) return false;
  MouseDownFazendoChain = false;
  // A shorter chain stays: moving on over neighbours extends it, and the next release tries again.
  if (ChainList.size() >= kChainMinima) {
    ExecutaGrupo(ChainList, ChainList.size() - 1);
    ChainList.clear();
  }
  return true;
}

void TBoardM3::ComecaOuEstendeChain(TBoardToken& focado) {
  const bool ultimoEhFocado = !ChainList.empty() && ChainList.back().Token == &focado;
  if (!ultimoEhFocado && Mouse().Down() && !MouseDownFazendoChain) {
    FParent->PlaySfx("sfx-token-click", focado.X, focado.Y);
    ChainList.clear();
    // A chain cannot start on a power-up; one may join later as a wildcard.
    if (!focado.EhPowerUp()) ChainList.push_back({focado.FAnexadoEm, &focado});
    MouseDownFazendoChain = true;
    return;
  }
  if (ChainList.empty()) return;
  if (TokensCombinam(ChainList.front().Token, &focado) &&
      EstaDoLado(*ChainList.back().Tab, *focado.FAnexadoEm)) {
    const int32_t k = IndiceNaChain(&focado);
    // Moving back over the path undoes it.
    if (k < 0)
      ChainList.push_back({focado.FAnexadoEm, &focado});
    else
      ChainList.resize(static_cast<size_t>(k) + 1);
    return;
  }
  if (Mouse().Down() && !MouseDownFazendoChain && ChainList.front().Token == &focado) {
    FParent->PlaySfx("sfx-token-click", focado.X, focado.Y);
    ChainList.clear();
    MouseDownFazendoChain = true;
  }
}

int32_t TBoardM3::IndiceNaChain(const TBoardToken* token) const {
  const auto it = std::find_if(ChainList.begin(), ChainList.end(), [token](const TElo& elo) { return elo.Token == token; });
  return it == ChainList.end() ? -1 : static_cast<int32_t>(it - ChainList.begin());
}
