// Shuffling the tokens through the screen centre, the reshuffle of a board without moves, and the test of
// a board at rest.
#include "game/match3/Board.h"
#include "game/match3/BoardBomb.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/Random.h"

#include <memory>

namespace {

constexpr float kPernaShuffle = 1;  // seconds per leg
// Every shuffle path passes through this screen point.
constexpr float kCentroX = 512, kCentroY = 384;
// Scale at the middle point; both ends are 1.
constexpr float kEscalaMeio = 1.2f;

}  // namespace

void TBoard::FazShuffle() {
  HintSome();
  std::vector<TBoardToken*> tokens;
  for (int32_t coluna = 1; coluna < Info.TotalColunas; ++coluna)
    for (int32_t linha = 1; linha < Info.TotalLinhas; ++linha) {
      TBoardTab* tab = Tab(coluna, linha);
      if (!tab->LiberadoKey() || tab->FTipo == btPadLock) continue;
      auto* token = dynamic_cast<TBoardToken*>(tab->FBoardObject);
      // A dying token keeps its cell until it goes.
      if (token != nullptr && !token->Preso() && !token->FMorrendo && !token->Kill) tokens.push_back(token);
    }
  TRandom& random = Random();
  // The first remaining token is paired with another one drawn from the rest, and both leave the
  // list; with an odd count, the last token travels through the centre and back to its own cell.
  while (tokens.size() >= 2) {
    const auto outro = static_cast<size_t>(1 + random.Random(static_cast<int32_t>(tokens.size()) - 1));
    SwapObjetosShuffle(*tokens[0], *tokens[outro]);
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(outro));
    tokens.erase(tokens.begin());
  }
  if (!tokens.empty()) SwapObjetosShuffle(*tokens[0], *tokens[0]);
  FPlayLevelStatistics.FShuffleTime = 0;
  TocaSfx("sfx-shuffle-used");
}

void TBoard::SwapObjetosShuffle(TBoardObject& a, TBoardObject& b) {
  TBoardTab* tabA = a.FAnexadoEm;
  TBoardTab* tabB = b.FAnexadoEm;
  if (tabA == nullptr || tabB == nullptr) return;
  const auto caminho = [](const TBoardObject& objeto, const TBoardTab& destino) {
    auto path = std::make_unique<TPathObject>(false, ipCubic);
    path->Path.Items.Add(kPernaShuffle, objeto.X, objeto.Y, 1);
    path->Path.Items.Add(kPernaShuffle, kCentroX, kCentroY, kEscalaMeio);
    path->Path.Items.Add(0, destino.X, destino.Y, 1);
    path->Reset();
    return path;
  };
  // Both paths are built from the cells as they are before the swap.
  a.FShufflePath = caminho(a, *tabB);
  a.FEmMovimento = true;
  // A token paired with itself only gets its path and keeps its cell.
  if (&a == &b) return;
  b.FShufflePath = caminho(b, *tabA);
  b.FEmMovimento = true;
  // Both are detached before either is attached, so neither attach finds its new cell still
  // occupied.
  a.Desanexa();
  b.Desanexa();
  a.Anexa(tabB);
  b.Anexa(tabA);
}

void TBoard::NoMovesLeft() {
  FazShuffle();
  FParent->Host().NoMovesLeft();
}

bool TBoard::TaTudoParado() const {
  // Outside play, or the wait for everything to stop, the board never counts as at rest.
  if (FLevelStatus != lsPlaying && FLevelStatus != lsCompletedWaitingStopEverything) return false;
  if (!FFoguetesAtivos.empty() || PowerUpsEmAcao()) return false;
  for (const auto& column : FTabs)
    for (const TBoardTab* tab : column) {
      const TBoardObject* objeto = tab->FBoardObject;
      // Hidden cells are ignored, and any bomb on a visible cell keeps the board from counting as
      // at rest.
      if (!tab->FVisible || objeto == nullptr) continue;
      if (objeto->FEmMovimento || objeto->FQuicando || objeto->FShufflePath) return false;
      if (dynamic_cast<const TBomb*>(objeto) != nullptr) return false;
    }
  return true;
}
