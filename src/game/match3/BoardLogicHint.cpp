// Possible moves and hints: the swap patterns the board looks for, the hint arrows, and the sparkle of a
// pop group in pop and chain modes.
#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"
#include "game/match3/BoardTokenHint.h"
#include "game/match3/Random.h"
#include "engine/graphics/jwlParticle.h"

namespace {

constexpr int32_t kHintLayer = 5;
constexpr int32_t kGrupoMinimo = 3;

}  // namespace

// The flag is cleared first and set only when a move is found. With testOnly set, the board only
// checks and shows nothing.
bool TBoard::MostraHint(bool testOnly) {
  FTemAlgumMovimentoValido = false;
  const int32_t colunas = Info.TotalColunas, linhas = Info.TotalLinhas;
  // Swap mode takes the first swap found from a scan in a random direction. Every other mode looks
  // for a pop group.
  if (FMatchMode == mmSwap) {
    const std::optional<TJogadaSwap> jogada = ProcuraJogadaSwap();
    if (!jogada) return false;
    FTemAlgumMovimentoValido = true;
    if (!testOnly) CriaHint(jogada->Direcao, jogada->HintX, jogada->HintY);
    return true;
  }
  // The scan runs from the last column and row backwards, and the first group found is the one
  // that sparkles.
  for (int32_t coluna = colunas - 1; coluna >= 0; --coluna)
    for (int32_t linha = linhas - 1; linha >= 0; --linha) {
      TBoardToken* token = BoardTokenInColunaLinha(coluna, linha);
      if (token == nullptr || !token->GetPodeFazerCombinacao()) continue;
      const std::vector<TBoardToken*> grupo = GrupoPop(*token);
      // Groups of fewer than 3 tokens are not a move.
      if (static_cast<int32_t>(grupo.size()) < kGrupoMinimo) continue;
      FTemAlgumMovimentoValido = true;
      if (!testOnly)
        for (const TBoardToken* membro : grupo) BrilhaComParticula(*membro->FAnexadoEm);
      return true;
    }
  return false;
}

// A null, killed, imprisoned or unattached token fails the check, as does a token whose cell is
// locked or a padlock. Only then are the three kinds compared.
bool TBoard::Combina(const TBoardToken* a, const TBoardToken* b, const TBoardToken* c) const {
  for (const TBoardToken* t : {a, b, c}) {
    if (t == nullptr || t->Kill || t->FAnexadoEm == nullptr || !t->FAnexadoEm->LiberadoKey() ||
        t->FAnexadoEm->FTipo == btPadLock || t->Preso())
      return false;
  }
  return a->FTipo == b->FTipo && a->FTipo == c->FTipo;
}

// Only the token being moved is checked here. Its swap partner is not.
bool TBoard::PodeCriarHintAqui(const TBoardToken* token) const {
  return token != nullptr && !token->Kill && !token->Preso();
}

std::optional<TBoard::TJogadaSwap> TBoard::ProcuraJogadaSwap() const {
  const int32_t colunas = Info.TotalColunas, linhas = Info.TotalLinhas;
  // The scan direction is chosen at random, so which move is found first varies from call to call.
  const bool doFim = Random().Random(100) > 49;
  for (int32_t i = 0; i < colunas; ++i)
    for (int32_t j = 0; j < linhas; ++j) {
      // For example, with 21 columns and doFim set, i = 0 reads column 20.
      const int32_t coluna = doFim ? colunas - 1 - i : i, linha = doFim ? linhas - 1 - j : j;
      if (std::optional<TJogadaSwap> jogada = JogadaSwapEm(coluna, linha)) return jogada;
    }
  return std::nullopt;
}

std::optional<TBoard::TJogadaSwap> TBoard::JogadaSwapEm(int32_t x, int32_t y) const {
  // Positions off the grid, on locked cells or without a token give null, which fails Combina.
  const auto t = [this](int32_t c, int32_t l) { return BoardTokenInColunaLinha(c, l); };
  const auto w = static_cast<float>(Info.TabWidth);
  const float w2 = static_cast<float>(Info.TabWidth / 2), h2 = static_cast<float>(Info.TabHeight / 2);
  const int32_t colunas = Info.TotalColunas, linhas = Info.TotalLinhas;
  // A, B and C make the line once Livre is exchanged with its neighbour Par (one of them).
  struct TPadrao {
    bool Vale;
    TBoardToken *A, *B, *C, *Livre, *Par;
    TBoardTokenHintPosition Direcao;
    // The token whose position the hint point is taken from, and the offset.
    TBoardToken* Referencia;
    float Dx, Dy;
  };
  // Take the first pattern: A at x and B, C at x-2 and x-3 share a kind. Swapping Livre (x-1) with
  // Par (x) brings A into x-1, completing the line. The hint then points left from Livre's X +
  // w/2.
  const TPadrao padroes[] = {
      {x >= 1, t(x, y), t(x - 2, y), t(x - 3, y), t(x - 1, y), t(x, y), bthLeft, t(x - 1, y), w2, 0},
      {x >= 1, t(x, y), t(x - 1, y - 1), t(x - 2, y - 1), t(x, y - 1), t(x, y), bthTop, t(x - 1, y - 1), w, h2},
      {x < colunas - 1, t(x, y), t(x + 2, y), t(x + 3, y), t(x + 1, y), t(x, y), bthRight, t(x + 1, y), -w2, 0},
      {y >= 1, t(x, y), t(x, y - 2), t(x, y - 3), t(x, y - 1), t(x, y), bthTop, t(x, y - 1), 0, h2},
      {y < linhas - 2, t(x, y), t(x, y + 1), t(x - 1, y + 2), t(x, y + 2), t(x - 1, y + 2), bthRight, t(x - 1, y + 2),
       w2, 0},
      {true, t(x + 1, y), t(x, y + 1), t(x, y + 2), t(x, y), t(x + 1, y), bthLeft, t(x + 1, y), -w2, 0},
      {y < linhas - 1, t(x, y), t(x, y + 2), t(x, y + 3), t(x, y + 1), t(x, y), bthBottom, t(x, y + 1), 0, -h2},
      {x > 0, t(x, y), t(x - 1, y - 1), t(x - 1, y + 1), t(x - 1, y), t(x, y), bthLeft, t(x - 1, y), w2, 0},
      {x < colunas - 1, t(x, y), t(x + 1, y - 1), t(x + 1, y + 1), t(x + 1, y), t(x, y), bthRight, t(x + 1, y), -w2, 0},
      {y > 0, t(x, y), t(x - 1, y - 1), t(x + 1, y - 1), t(x, y - 1), t(x, y), bthTop, t(x, y), 0, -h2},
      {y < linhas - 1, t(x, y), t(x - 1, y + 1), t(x + 1, y + 1), t(x, y + 1), t(x, y), bthBottom, t(x, y + 1), 0, -h2},
      {y < linhas - 1, t(x, y), t(x + 1, y), t(x + 2, y - 1), t(x + 2, y), t(x + 2, y - 1), bthTop, nullptr, 0, 0},
  };
  // The first pattern in array order that matches wins.
  for (const TPadrao& p : padroes) {
    if (!p.Vale || !Combina(p.A, p.B, p.C) || !PodeCriarHintAqui(p.Livre)) continue;
    // The last pattern mixes two tokens' coordinates for its hint point.
    if (p.Referencia == nullptr) return TJogadaSwap{p.Livre, p.Par, p.Direcao, p.C->X, p.Livre->Y - h2};
    return TJogadaSwap{p.Livre, p.Par, p.Direcao, p.Referencia->X + p.Dx, p.Referencia->Y + p.Dy};
  }
  return std::nullopt;
}

void TBoard::CriaHint(TBoardTokenHintPosition direcao, float x, float y) {
  // The old hint is only marked to die, and the new one is created beside it.
  HintSome();
  FHint = CriaEfeito<TBoardTokenHint>(kHintLayer);
  FHint->Inicia(direcao, x, y);
}

void TBoard::HintSome() {
  // This does nothing when there is no hint.
  if (FHint != nullptr) FHint->FVaiMorrer = true;
}

// The sparkle sits at the cell's X and Y, in the front particles.
void TBoard::BrilhaComParticula(const TBoardTab& tab) { AdicionaParticulasFrente("hint", "particles", tab.X, tab.Y); }
