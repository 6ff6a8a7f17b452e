// Spawning: new tokens (and the late chests) entering through spawn cells or filling the board, the kind a
// new token gets, the help kind, and the two adjustments of the first fill.
#include "game/match3/Board.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Random.h"

#include <algorithm>

namespace {

constexpr int32_t kObjectLayer = 0;
constexpr int32_t kKeyChestLayer = 2;
constexpr int32_t kChestsIniciais = 3;
constexpr int32_t kMaximoChestsParaEntrar = 2;
constexpr float kAcimaDoPreso = 50;  // a token under an imprisoned spawn token enters from above it
constexpr float kIntervaloAjuda = 10;
constexpr int32_t kTentativasTroca = 100;

}  // namespace

bool TBoard::TemSpawnPresoNaLinhaDeCima(const TBoardTab& tab) const {
  const TBoardTab* cima = Tab(tab.FColuna, tab.FLinha - 1);
  if (cima == nullptr || !cima->FSpawn) return false;
  const auto* token = dynamic_cast<const TBoardToken*>(cima->FBoardObject);
  return token != nullptr && token->Preso();
}

void TBoard::VerificaSpawn(bool fill) {
  FEnchendo = fill;
  for (int32_t coluna = Info.TotalColunas - 1; coluna >= 0; --coluna) {
    for (int32_t linha = Info.TotalLinhas - 1; linha >= 0; --linha) {
      TBoardTab* tab = Tab(coluna, linha);
      if (!tab->FVisible) continue;
      const bool sobPreso = TemSpawnPresoNaLinhaDeCima(*tab);
      if (!fill && !tab->FSpawn && !sobPreso) continue;
      if (tab->FEmptyAtStart) continue;
      // A padlock cell stays empty even in the first fill: its keyhole would hide the token.
      const bool vaziaNoFill = fill && tab->FBoardObject == nullptr && tab->FTipo == btNormal;
      if (!tab->GetPodeCairAqui() && !vaziaNoFill) continue;
      if (CriaChestSePuder(*tab)) continue;
      auto* token = tab->CriaObjeto<TBoardToken>(kObjectLayer);
      token->SetTipoEmTodosOsModos(SorteiaTipoNovoToken());
      if (sobPreso) token->Y -= kAcimaDoPreso;
    }
  }
  if (fill) {
    if (FMatchMode == mmSwap) {
      TrocaRepetidos();
    } else if (FMatchMode == mmPop || FMatchMode == mmChain) {
      TrocaParaMaisMatchs();
    }
  }
  FEnchendo = false;
}

bool TBoard::CriaChestSePuder(TBoardTab& tab) {
  for (int32_t numero = 1; numero <= kChestCount; ++numero) {
    if (!tab.GetChest(numero)) continue;
    if (numero > kChestsIniciais && (FChestPodeCriar != numero || ChestsNoBoard() > kMaximoChestsParaEntrar))
      return false;
    auto* chest = tab.CriaObjeto<TBoardChest>(kKeyChestLayer);
    chest->FNumber = numero;
    chest->FTipoConteudo = tab.GetChestItem(numero);
    chest->FQtdeConteudo = tab.GetChestItemQtde(numero);
    tab.SetChest(numero, false);
    if (numero > kChestsIniciais) ++FChestPodeCriar;
    return true;
  }
  return false;
}

int32_t TBoard::SorteiaTipoNovoToken() {
  const std::vector<int32_t> u = UsableKinds();
  const auto n = static_cast<int32_t>(u.size());
  if (n == 0) return 0;
  TRandom& random = Random();
  const bool livre = FMatchMode == mmSwap || FEnchendo;
  const int32_t grupos = livre ? 0 : PopChainMatchsPossiveis();
  const auto kind = [&](int32_t i) { return u[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
  // Few groups on the board in pop and chain modes: the kinds are drawn from one half of the list, the half
  // away from the help kind; with fewer than three kinds there are no halves.
  const auto regra = [&] {
    if (livre || grupos >= 5 || n < 3) return kind(random.Random(n));
    if (FTokenAjuda > n / 2) return kind(2 + random.Random(n - 2));
    return kind(random.Random(n - 2));
  };
  if (livre || grupos >= 2) return regra();
  if (random.Random(100) < 10) return kind(FTokenAjuda);
  return regra();
}

void TBoard::ControlaTokenAjuda(float dt) {
  FTokenAjudaTickCount += dt;
  if (FTokenAjudaTickCount < kIntervaloAjuda) return;
  FTokenAjudaTickCount = 0;
  FTokenAjuda = Random().Random(FUsableTokens.Count());
}

void TBoard::TrocaRepetidos() {
  const auto tokenEm = [this](int32_t c, int32_t l) -> TBoardToken* {
    TBoardTab* tab = Tab(c, l);
    return tab != nullptr ? dynamic_cast<TBoardToken*>(tab->FBoardObject) : nullptr;
  };
  // Three tokens of one kind in a line of one key region, from the cell on.
  const auto linhaDeTres = [&](const TBoardTab& tab, int32_t dc, int32_t dl) {
    const TBoardToken* a = tokenEm(tab.FColuna, tab.FLinha);
    const TBoardToken* b = tokenEm(tab.FColuna + dc, tab.FLinha + dl);
    const TBoardToken* c = tokenEm(tab.FColuna + 2 * dc, tab.FLinha + 2 * dl);
    return a != nullptr && b != nullptr && c != nullptr && b->FTipo == a->FTipo && c->FTipo == a->FTipo &&
           b->FAnexadoEm->FKeyIndex == tab.FKeyIndex && c->FAnexadoEm->FKeyIndex == tab.FKeyIndex;
  };
  const auto emLinha = [&](const TBoardTab& tab) {
    for (const auto& [dc, dl] : {std::pair{1, 0}, std::pair{0, 1}})
      for (int32_t passo = 0; passo < 3; ++passo) {
        const TBoardTab* inicio = Tab(tab.FColuna - passo * dc, tab.FLinha - passo * dl);
        if (inicio != nullptr && linhaDeTres(*inicio, dc, dl)) return true;
      }
    return false;
  };
  // A new kind for the first token of the line, or the middle one when the first is imprisoned. The changed
  // token may then stand in a line that the scan has already passed, so it is drawn again until no line runs
  // through it; when every kind makes one, the next token of the line is changed instead (a level with one
  // or two kinds cannot always avoid a line).
  const auto troca = [&](const TBoardTab& tab, const TBoardToken& token, int32_t dc, int32_t dl) {
    if (!linhaDeTres(tab, dc, dl)) return;
    for (int32_t passo = token.Preso() ? 1 : 0; passo < 3; ++passo) {
      TBoardToken& muda = *tokenEm(tab.FColuna + passo * dc, tab.FLinha + passo * dl);
      for (int32_t tentativa = 0; tentativa < kTentativasTroca; ++tentativa) {
        muda.SetTipoEmTodosOsModos(SorteiaTipoUsavel());
        if (!emLinha(*muda.FAnexadoEm)) return;
      }
    }
  };
  for (int32_t coluna = Info.TotalColunas - 1; coluna >= 0; --coluna) {
    for (int32_t linha = Info.TotalLinhas - 1; linha >= 0; --linha) {
      const TBoardTab* tab = Tab(coluna, linha);
      const auto* token = dynamic_cast<const TBoardToken*>(tab->FBoardObject);
      if (!tab->FVisible || tab->FEmptyAtStart || token == nullptr) continue;
      troca(*tab, *token, 1, 0);
      troca(*tab, *token, 0, 1);
    }
  }
}

void TBoard::TrocaParaMaisMatchs() {
  const auto livre = [this](int32_t c, int32_t l) -> TBoardToken* {
    TBoardTab* tab = Tab(c, l);
    if (tab == nullptr || !tab->FVisible || tab->FEmptyAtStart || tab->FTokenPreLoaded) return nullptr;
    return dynamic_cast<TBoardToken*>(tab->FBoardObject);
  };
  const auto pinta = [this](TBoardToken* a, TBoardToken* b, TBoardToken* c) {
    const int32_t tipo = SorteiaTipoUsavel();
    for (TBoardToken* token : {a, b, c}) token->SetTipoEmTodosOsModos(tipo);
  };
  TRandom& random = Random();
  for (int32_t coluna = Info.TotalColunas - 1; coluna >= 0; --coluna) {
    for (int32_t linha = Info.TotalLinhas - 1; linha >= 0; --linha) {
      if (random.Random(100) >= 60 || random.Random(10) >= 5) continue;
      TBoardToken* aqui = livre(coluna, linha);
      if (coluna > 0 && linha > 0) {
        TBoardToken* cima = livre(coluna, linha - 1);
        TBoardToken* esquerda = livre(coluna - 1, linha);
        if (aqui != nullptr && cima != nullptr && esquerda != nullptr) {
          pinta(aqui, cima, esquerda);
          continue;
        }
      }
      if (coluna < Info.TotalColunas - 1 && linha < Info.TotalLinhas - 1) {
        TBoardToken* baixo = livre(coluna, linha + 1);
        TBoardToken* direita = livre(coluna + 1, linha);
        if (aqui != nullptr && baixo != nullptr && direita != nullptr) pinta(aqui, baixo, direita);
      }
    }
  }
}

void TBoard::ControlaTickCounts(float dt) {
  FObstaculoTime += dt;
  if (FObstaculoTime > 0.3f) {
    FObstaculoTime = 0;
    for (auto& column : FTabs)
      for (TBoardTab* tab : column)
        if (tab->FBoardObject != nullptr) tab->FBoardObject->FVerificaCombinacaoNoProximoFrame = true;
  }
  if (FLevelStatus != lsPlaying) return;
  FPrecisaHintTime += dt;
  if (FPrecisaHintTime > 10) {
    FPrecisaHintTime = 0;
    MostraHint(false);
  }
}
