// Enumerations and small records shared by the board, its objects, the level file and the play rules.
#pragma once

#include "engine/graphics/jwlEnumWords.h"
#include "game/progress/PlayMode.h"

#include <cstdint>

enum TTipoLevel : uint8_t { tlSwap = 0, tlPop = 1, tlTokenInHand = 2, tlChain = 3 };
inline constexpr TEnumWords<TTipoLevel, 4> kTipoLevelWords = {
    {{tlSwap, "swap"}, {tlPop, "pop"}, {tlTokenInHand, "token-in-hand"}, {tlChain, "chain"}}};

enum TTipoBoardTab : uint8_t { btNormal = 0, btPadLock = 1 };

enum TLevelStatus : uint8_t { lsStart, lsPlaying, lsCompletedWaitingStopEverything, lsCompleted };


enum TBoardPowerUpType : uint8_t { bpNone = 0, bpAxe = 1, bpBomb = 2, bpArrow = 3, bpBombSpikes = 4 };

// Where a hint's arrows point.
enum TBoardTokenHintPosition : uint8_t { bthLeft = 0, bthRight = 1, bthTop = 2, bthBottom = 3 };

// Keys, padlocks and chests are numbered from 1.
inline constexpr int32_t kKeyCount = 5;
inline constexpr int32_t kChestCount = 6;

// Counts over the whole grid.
struct TBoardStatistics {
  int32_t Tile = 0;           // visible cells
  int32_t SpecialToken1 = 0;  // cells with any special tile
  int32_t SpecialToken2 = 0;  // cells with a metal tile
  int32_t Box = 0;            // boxes that are not box-bombs
  int32_t Rock = 0;
  int32_t Chain = 0;
  int32_t Ice = 0;
  int32_t Bomb = 0;           // box-bombs
  int32_t Chests = 0;         // chest flags set on cells
  int32_t ChestsNoLevel = 0;  // chest objects on the board
  int32_t KeyPadLock = 0;     // keys on the board
};
