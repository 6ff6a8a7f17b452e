// The bot's moves: played on its picture of the board, done with the driver's mouse, and put in words.
#include "bot/BotMove.h"

namespace {

using TCell = TMatch3Driver::TCell;
using TDirection = TMatch3Driver::TDirection;

// The column is checked first, so any column difference gives Left or Right; if both cells are the
// same, the result is Down.
TDirection Towards(TCell from, TCell to) {
  if (to.Column < from.Column) return TDirection::Left;
  if (to.Column > from.Column) return TDirection::Right;
  return to.Row < from.Row ? TDirection::Up : TDirection::Down;
}

const char* DirectionName(TDirection direction) {
  switch (direction) {
    case TDirection::Left: return "left";
    case TDirection::Right: return "right";
    case TDirection::Up: return "up";
    case TDirection::Down: return "down";
  }
  return "";
}

}  // namespace

// For example, column 3 and row 5 gives "(3,5)".
std::string CellText(TCell cell) { return "(" + std::to_string(cell.Column) + "," + std::to_string(cell.Row) + ")"; }

std::string ToolName(TBoardPowerUpType tool) {
  switch (tool) {
    case bpAxe: return "axe";
    case bpBomb: return "bomb";
    case bpArrow: return "arrow";
    case bpBombSpikes: return "bomb with spikes";
    default: return "no tool";
  }
}

// The size checks turn a malformed move into a refusal instead of an out-of-range index; a chain
// path of any length is handed to the rules to judge.
bool TBotMove::Apply(TBotRules& rules) const {
  switch (Type) {
    case TBotMoveType::Swap: return Cells.size() == 2 && rules.Swap(Cells[0], Cells[1]);
    case TBotMoveType::Pop: return Cells.size() == 1 && rules.Pop(Cells[0]);
    case TBotMoveType::Chain: return rules.Chain(Cells);
    case TBotMoveType::Detonate: return Cells.size() == 1 && rules.Detonate(Cells[0]);
    case TBotMoveType::Tool: return Cells.size() == 1 && rules.Tool(Tool, Cells[0]);
  }
  return false;
}

// Expects Cells to be shaped as Apply checks. A swap is sent as its first cell plus a direction,
// and a tool move only aims.
void TBotMove::Play(TMatch3Driver& driver) const {
  switch (Type) {
    case TBotMoveType::Swap: driver.Swap(Cells[0], Towards(Cells[0], Cells[1])); break;
    case TBotMoveType::Pop: driver.Pop(Cells[0]); break;
    case TBotMoveType::Chain: driver.Chain(Cells); break;
    case TBotMoveType::Detonate:
      // The pointer is moved onto the cell centre before the double-click lands there.
      driver.Move(driver.Centre(Cells[0]));
      driver.DoubleClick(driver.Centre(Cells[0]));
      break;
    case TBotMoveType::Tool: driver.Aim(Cells[0]); break;
  }
}

std::string TBotMove::Describe() const {
  switch (Type) {
    // Uses the same Towards as Play, so the logged direction matches the swap actually made.
    case TBotMoveType::Swap: return "swap " + CellText(Cells[0]) + " " + DirectionName(Towards(Cells[0], Cells[1]));
    case TBotMoveType::Pop: return "pop " + CellText(Cells[0]);
    case TBotMoveType::Chain: {
      std::string text = "chain";
      for (const TCell cell : Cells) text += " " + CellText(cell);
      return text;
    }
    case TBotMoveType::Detonate: return "double-click the power-up at " + CellText(Cells[0]);
    case TBotMoveType::Tool: return ToolName(Tool) + " on " + CellText(Cells[0]);
  }
  return "";
}
