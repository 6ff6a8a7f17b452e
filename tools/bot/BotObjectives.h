// TBotObjectives: what the level still asks for, as the objective panel reports it, and what a move's outcome
// is worth towards it.
#pragma once

#include "bot/BotOutcome.h"
#include "game/match3/BoardObjective.h"

#include <array>
#include <cstdint>
#include <string>

class TBotObjectives {
 public:
  struct TCollect {
    int32_t Kind = 0, Left = 0;
  };

  static TBotObjectives Read(const TBoardObjective& objective);

  // Every achieved count has reached its need.
  bool Met() const;
  // How much the outcome advances the open objectives (keys always count: their regions hold the rest).
  int64_t Value(const TBotOutcome& outcome) const;
  // Tokens cleared near targets still open (special tiles, prisons, rocks, boxes): new tokens fall in there.
  int64_t Nearness(const TBotOutcome& outcome) const;
  // The objective part of the outcome in words: "4 of kind 2 (6 left), 1 ice, key 3 rows down".
  std::string Explain(const TBotOutcome& outcome) const;
  // What is still open: "10 of kind 2, 1 chest"; empty when met.
  std::string Open() const;

  std::array<TCollect, 3> Collect{};
  int32_t IceLeft = 0, ChainLeft = 0, RockLeft = 0, BoxLeft = 0, SpecialLeft = 0, ChestsLeft = 0;
};
