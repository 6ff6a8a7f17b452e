// The bot's choice among the candidate moves, each played out one move ahead on its picture of the board.
#include "bot/BotPolicy.h"

#include "bot/BotMoveFinder.h"
#include "bot/BotRules.h"

#include <tuple>

namespace {

// Cascades and power-ups made are what a player sets up beyond the objectives.
int64_t Extras(const TBotOutcome& o) { return 3 * o.Cascades + 6 * o.PowerUpsMade; }

std::string Reason(const TBotMove& move, const TBotOutcome& o, const TBotObjectives& objectives) {
  std::string text = move.Describe() + ":";
  const std::string toward = objectives.Explain(o);
  text += toward.empty() ? " no objective progress" : " " + toward;
  if (o.Cascades > 0) text += "; " + std::to_string(o.Cascades) + " cascade(s)";
  if (o.PowerUpsMade > 0) text += "; makes " + std::to_string(o.PowerUpsMade) + " power-up(s)";
  if (o.PowerUpsSetOff > 0) text += "; sets off " + std::to_string(o.PowerUpsSetOff) + " power-up(s)";
  text += "; " + std::to_string(o.Cleared) + " cleared";
  return text;
}

}  // namespace

std::optional<TBotChoice> TBotPolicy::Best(const TBotBoard& board, const TBotObjectives& objectives,
                                           const std::vector<TBotMove>& moves) const {
  std::optional<TBotChoice> best;
  std::tuple<int64_t, int64_t, int64_t, int32_t> bestRank{-1, -1, -1, -1};
  for (const TBotMove& move : moves) {
    TBotBoard trial = board;
    TBotOutcome outcome;
    TBotRules rules(trial, FMode, outcome);
    if (!move.Apply(rules)) continue;
    const int64_t value = objectives.Value(outcome);
    // Every token cleared counts one besides: it stirs the board and makes room.
    const std::tuple<int64_t, int64_t, int64_t, int32_t> rank{value + outcome.Cleared, objectives.Nearness(outcome),
                                                              Extras(outcome), outcome.LowestRow};
    // Strictly better only: among equals the first in the fixed order stays.
    if (rank > bestRank) {
      bestRank = rank;
      best = TBotChoice{move, outcome, value, {}};
    }
  }
  if (best) best->Reason = Reason(best->Move, best->Outcome, objectives);
  return best;
}

std::optional<TBotChoice> TBotPolicy::ChooseMove(const TBotBoard& board, const TBotObjectives& objectives) const {
  return Best(board, objectives, CandidateMoves(board, FMode));
}

std::optional<TBotChoice> TBotPolicy::ChooseTool(const TBotBoard& board, const TBotObjectives& objectives,
                                                 TBoardPowerUpType tool) const {
  std::optional<TBotChoice> best = Best(board, objectives, ToolTargets(board, tool));
  if (!best || best->ObjectiveValue <= 0) return std::nullopt;
  return best;
}
