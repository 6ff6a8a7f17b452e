// Headless simulation speed of the board: a 9 x 9 level in swap mode, played by random swaps made of the
// driver's mouse events whenever the board rests, so swaps, swap-backs, falls, refills and cascades keep
// running; fixed 1/60 s frames, no drawing. The figure is simulated frames per second. Also the cost of
// starting a level.
#include "engine/graphics/jwlImageList.h"
#include "game/match3/BoardM3.h"
#include "game/match3/Match3Driver.h"
#include "game/match3/Random.h"
#include "support/board_atlas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLado = 9;
constexpr int32_t kKinds = 5;

// A 9 x 9 playfield inside its frame ring, every cell left for the first fill, written by the game's writer.
std::vector<uint8_t> NoveXNove(TJWLImageList& images) {
  TMatch3Engine maker(&images);
  const int32_t lado = kLado + 2;
  maker.FBoard = std::make_unique<TBoardM3>(&maker, lado, lado, 50, 50, 512 - lado * 25, 384 - lado * 25);
  TBoard& board = *maker.FBoard;
  for (int32_t c = 1; c <= kLado; ++c)
    for (int32_t r = 1; r <= kLado; ++r) board.Tab(c, r)->SetVisible(true);
  const TJWLImage& atlas = *images.Find("gameobjects");
  for (int32_t kind = 1; kind <= kKinds; ++kind)
    board.FUsableTokens.Add(atlas.Patterns.Items(atlas.Patterns.IndexOf("token" + std::to_string(kind))));
  return maker.SaveLevelToBytes();
}

void BM_BoardSimulation(benchmark::State& state) {
  TJWLImageList images;
  AddBoardAtlas(images);
  const std::vector<uint8_t> level = NoveXNove(images);
  TMatch3Driver driver(images, 1);
  driver.LoadLevel(level, mmSwap);
  driver.Wait(1.1f);
  TRandom jogador(99);
  const auto direcoes = {TMatch3Driver::TDirection::Right, TMatch3Driver::TDirection::Down};
  int64_t frames = 0;
  for (auto _ : state) {
    if (driver.AtRest()) {
      // Press, drag and release: three frames of the board.
      const TMatch3Driver::TCell cell{1 + jogador.Random(kLado - 1), 1 + jogador.Random(kLado - 1)};
      driver.Swap(cell, *(direcoes.begin() + jogador.Random(2)));
      frames += 3;
    } else {
      driver.Step();
      ++frames;
    }
    driver.ClearSounds();
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["matches"] = driver.Matches();
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BoardSimulation)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// What a level validator or a bot pays per game: a new driver (engine and particle pools), the level read,
// started and faded in.
void BM_LevelStart(benchmark::State& state) {
  TJWLImageList images;
  AddBoardAtlas(images);
  const std::vector<uint8_t> level = NoveXNove(images);
  for (auto _ : state) {
    TMatch3Driver driver(images, 1);
    driver.LoadLevel(level, mmSwap);
    driver.Wait(1.1f);
    benchmark::DoNotOptimize(driver.Board().FLevelStatus);
  }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
