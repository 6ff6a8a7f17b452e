// The possible-move search on a full 9 x 9 board: the swap patterns over every cell (a board without a move
// is the whole scan) and the count of pop groups used by the kind of every new token in pop and chain modes.
#include "engine/graphics/jwlImageList.h"
#include "game/match3/Board.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/Random.h"
#include "support/board_atlas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int32_t kLado = 9;
constexpr int32_t kKinds = 4;

struct TBoardRules {
  TJWLImageList Images;
  std::unique_ptr<TMatch3Engine> Engine;
  TBoard* Board = nullptr;

  // Kinds repeat every four columns and each row is shifted by two: no swap makes a line. With random
  // kinds, the board has moves almost everywhere and the search stops early.
  explicit TBoardRules(bool semMovimento) {
    AddBoardAtlas(Images);
    Engine = std::make_unique<TMatch3Engine>(&Images, 3);
    const int32_t lado = kLado + 2;
    Engine->FBoard = std::make_unique<TBoard>(Engine.get(), lado, lado, 50, 50, 0, 0);
    Board = Engine->FBoard.get();
    TRandom random(5);
    for (int32_t c = 1; c <= kLado; ++c)
      for (int32_t r = 1; r <= kLado; ++r) {
        TBoardTab* tab = Board->Tab(c, r);
        tab->SetVisible(true);
        auto* token = tab->CriaObjeto<TBoardToken>(0);
        token->SetTipo(semMovimento ? 1 + (c + 2 * (r % 2)) % kKinds : 1 + random.Random(kKinds));
        token->FAlphaAparecendo = 1;
      }
  }
};

void BM_SwapMoveSearch(benchmark::State& state) {
  TBoardRules rules(state.range(0) == 0);
  rules.Board->FMatchMode = mmSwap;
  for (auto _ : state) benchmark::DoNotOptimize(rules.Board->MostraHint(true));
  state.SetLabel(state.range(0) == 0 ? "no move" : "random kinds");
}
BENCHMARK(BM_SwapMoveSearch)->Arg(0)->Arg(1);

void BM_PopGroupCount(benchmark::State& state) {
  TBoardRules rules(state.range(0) == 0);
  rules.Board->FMatchMode = mmPop;
  for (auto _ : state) benchmark::DoNotOptimize(rules.Board->PopChainMatchsPossiveis());
  state.SetLabel(state.range(0) == 0 ? "no group" : "random kinds");
}
BENCHMARK(BM_PopGroupCount)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
