// The bot's throughput: whole levels played per second on one core, as the level report plays them (timed play,
// frames of 1/10 s): the shipped levels 1 to 10 in swap, pop and chain mode, seed after seed. The figure is
// levels per second; the report needs 20 to play 100 levels x 3 modes x 20 seeds in under 5 minutes on two cores.
#include "bot/BotPlayer.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kData = ARDENTINE_DATA_DIR "/";
constexpr int kLevels = 10;

std::vector<std::vector<uint8_t>> ShippedLevels() {
  std::vector<std::vector<uint8_t>> levels;
  for (int level = 1; level <= kLevels; ++level) {
    char name[32];
    std::snprintf(name, sizeof(name), "levels/%02d.lvl", level);
    levels.push_back(JWLLoadFile(kData + name));
  }
  return levels;
}

void BM_BotLevels(benchmark::State& state) {
  TJWLImageList images;
  images.LoadImage(kData + "images/gameobjects.jwlimg", "gameobjects");
  const std::vector<std::vector<uint8_t>> levels = ShippedLevels();
  const TMatchMode modes[] = {mmSwap, mmPop, mmChain};
  int64_t games = 0, moves = 0;
  double seconds = 0;
  for (auto _ : state) {
    const size_t level = static_cast<size_t>(games) % levels.size();
    const TMatchMode mode = modes[(games / kLevels) % 3];
    const uint64_t seed = 1 + static_cast<uint64_t>(games / (3 * kLevels));
    TBotPlayer bot(images, {.Mode = mode, .Timed = true});
    const TBotGame game = bot.Play(levels[level], seed);
    moves += game.Moves;
    seconds += game.Seconds;
    ++games;
  }
  state.counters["levels_per_second"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["moves_per_level"] = static_cast<double>(moves) / static_cast<double>(games);
  state.counters["game_seconds_per_level"] = seconds / static_cast<double>(games);
}
BENCHMARK(BM_BotLevels)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
