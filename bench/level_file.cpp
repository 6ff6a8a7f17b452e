// Reading a level file of the largest board, 21 x 13 with its frame ring, from disk through the game's
// reader: every cell visible and holding something (tokens, prisons, rocks, boxes, keys, chests), so each
// class name, object record and chest field of the format is read.
#include "engine/graphics/jwlImageList.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"
#include "support/board_atlas.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int32_t kColumns = 21, kRows = 13;
constexpr int32_t kKinds = 5;

// One object per inner cell, cycling through the kinds of object the reader knows.
void FillCell(TBoardTab& tab, int32_t column, int32_t row) {
  tab.SetVisible(true);
  switch ((column * 3 + row) % 8) {
    case 0: tab.CriaObjeto<TBoardRock>(0); break;
    case 1: tab.CriaObjeto<TBoardBox>(0); break;
    case 2: tab.CriaObjeto<TBoardBoxBomb>(0); break;
    case 3: tab.CriaObjeto<TBoardKey>(2)->FKeyIndex = 1 + column % 2; break;
    default: {
      auto* token = tab.CriaObjeto<TBoardToken>(0);
      token->SetTipoEmTodosOsModos(1 + (column + row) % kKinds);
      if (row % 3 == 0) token->SetPresoPattern(column % 2 == 0 ? "ice2" : "chain1");
    }
  }
  if (row == 1 && column <= 3) tab.SetChest(column, true);
}

std::filesystem::path WriteLargestLevel(TJWLImageList& images) {
  TMatch3Engine maker(&images);
  maker.FBoard = std::make_unique<TBoard>(&maker, kColumns, kRows, 45, 45, 40, 60);
  TBoard& board = *maker.FBoard;
  for (int32_t c = 1; c < kColumns - 1; ++c)
    for (int32_t r = 1; r < kRows - 1; ++r) FillCell(*board.Tab(c, r), c, r);
  const TJWLImage& atlas = *images.Find("gameobjects");
  for (int32_t kind = 1; kind <= kKinds; ++kind)
    board.FUsableTokens.Add(atlas.Patterns.Items(atlas.Patterns.IndexOf("token" + std::to_string(kind))));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("bench_level_file_" + std::to_string(getpid()) + ".lvl");
  maker.SaveLevel(file.string());
  return file;
}

void BM_LoadLevelFile(benchmark::State& state) {
  TJWLImageList images;
  AddBoardAtlas(images);
  const std::filesystem::path file = WriteLargestLevel(images);
  TMatch3Engine engine(&images);
  for (auto _ : state) {
    engine.LoadLevel(file.string());
    benchmark::DoNotOptimize(engine.Board());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_LoadLevelFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
