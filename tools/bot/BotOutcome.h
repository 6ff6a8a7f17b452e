// TBotOutcome: what one move did to the bot's picture of the board, counted for the objectives and the
// tie-breaks of the policy.
#pragma once

#include <array>
#include <cstdint>

struct TBotOutcome {
  static constexpr int32_t kKinds = 21;  // token kinds 1..20; index 0 unused
  std::array<int32_t, kKinds> Collected{};  // tokens freed from the board, by kind
  int32_t Cleared = 0;                       // tokens freed, any kind
  int32_t IceHits = 0, ChainHits = 0;        // prison stages broken
  int32_t RockHits = 0, BoxHits = 0;         // hits on fixed obstacles
  int32_t BoxBombsLit = 0;
  int32_t SpecialHits = 0;                   // layers of special tile broken
  // Tokens cleared where what falls in next lands beside a prison, a rock or a box, or on a special tile: a new
  // chance to reach it.
  int32_t NearTiles = 0, NearPrisons = 0, NearRocks = 0, NearBoxes = 0;
  int32_t KeyRows = 0, ChestRows = 0;        // rows keys and chests came down
  int32_t KeysDelivered = 0, ChestsCollected = 0;
  int32_t Matches = 0;                       // matches and groups cleared, cascades included
  int32_t Cascades = 0;                      // matches that followed by themselves
  int32_t PowerUpsMade = 0, PowerUpsSetOff = 0;
  int32_t LowestRow = -1;                    // the deepest row the move changed

  void Touch(int32_t row) {
    if (row > LowestRow) LowestRow = row;
  }
};
