// TMatch3Engine: owns the board of the current level and the random source; loads and saves level files.
#pragma once

#include "game/match3/Board.h"
#include "game/match3/Random.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TJWLImageList;

class TMatch3Engine {
 public:
  // The image list holds the board's atlases and must outlive the engine.
  explicit TMatch3Engine(TJWLImageList* images, uint64_t seed = 0x5EED);
  ~TMatch3Engine();
  TMatch3Engine(const TMatch3Engine&) = delete;
  TMatch3Engine& operator=(const TMatch3Engine&) = delete;

  // Replaces the board with the level read from the file; on a failure the engine is left without a board
  // and the exception carries the reason.
  void LoadLevel(const std::string& fileName);
  // Throws when there is no board or the file cannot be written; the old file stays whole then.
  void SaveLevel(const std::string& fileName);
  // The same from and to memory.
  void LoadLevelFromBytes(std::span<const uint8_t> bytes);
  std::vector<uint8_t> SaveLevelToBytes();

  TBoard* Board() const { return FBoard.get(); }
  TRandom& Random() { return FRandom; }

  int32_t FActiveLevel = 1;
  std::unique_ptr<TBoard> FBoard;
  TJWLImageList* FImages = nullptr;  // not owned
  float FVelocidade = 1.0f;
  std::string FLevelName;
  // Power-up tool n was used in this level; cleared by every level load.
  bool UsouPower1 = false, UsouPower2 = false, UsouPower3 = false, UsouPower4 = false;

 private:
  void LiberaBoard();

  TRandom FRandom;
};

// "levels/NN.lvl" under the data folder, NN the number with at least two digits.
std::string LevelFileName(int32_t level);
