// The readable form of a level: its settings, and a grid of cells each described by a legend character.
#pragma once

#include "common/source_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class TCellObject { None, Token, Rock, Box, BoxBomb, Key };

struct TChestText {
  int32_t Number = 0;   // 1..6: 1 to 3 stand on the cell, 4 to 6 enter later from it
  int32_t Content = 1;  // 1 gold, 2 armory, 3 supplies, 4 food
  int32_t Amount = 0;
  bool operator==(const TChestText&) const = default;
};

// One cell. The default is a playfield cell with nothing on it, filled with a random token at start.
struct TCellText {
  bool Hole = false;
  bool EmptyAtStart = false;
  int32_t Region = 0;   // locked until key n is delivered
  int32_t Padlock = 0;  // the cell is padlock n
  int32_t Special = 0;  // 1 gold tile, 2 metal tile
  TCellObject Object = TCellObject::None;
  int32_t Kind = 0;     // token kind in swap mode; 0 when the compiler draws it
  int32_t PopKind = 0;  // token kind in pop and chain modes; 0 when it is the same
  std::string Prison;   // "ice1", "chain2", ...
  int32_t Key = 0;      // key n
  std::vector<TChestText> Chests;
  bool operator==(const TCellText&) const = default;
};

// Reads the words of a legend entry from the line's reading point to its end.
TCellText ParseCellWords(TSourceLine& words);
std::string CellWords(const TCellText& cell);
// The characters every level knows without a legend entry.
const std::vector<std::pair<char, TCellText>>& BuiltinLegend();

struct TLevelText {
  std::string FileName;  // for messages
  uint8_t Type = 0;      // level type byte: 0 swap, 1 pop, 2 token-in-hand, 3 chain
  std::string Background = "bk1";
  int32_t CellWidth = 50, CellHeight = 50;
  std::optional<std::pair<int32_t, int32_t>> Offset;  // the board is centred when absent
  int32_t Time = 600;
  std::vector<int32_t> Kinds;
  std::array<int32_t, 3> Collect{};  // tokens of the three kinds drawn when the level loads
  int32_t NeedIce = 0, NeedChain = 0, NeedBox = 0, NeedRock = 0;
  bool Dark = false, Rotating = false, Gift = false, Obstacle = false;
  uint8_t Padding = 0;
  uint64_t Seed = 1;  // for the token kinds the compiler draws

  // The cells inside the frame ring, row by row, and where each one was written.
  int32_t Columns = 0, Rows = 0;
  std::vector<TCellText> Cells;
  std::vector<TSourcePos> CellPos;
  // Lines of the settings, for messages about them.
  int KindsLine = 0, BreakLine = 0, BackgroundLine = 0;

  const TCellText& Cell(int32_t column, int32_t row) const {
    return Cells[static_cast<size_t>(row * Columns + column)];
  }
  TCellText& Cell(int32_t column, int32_t row) { return Cells[static_cast<size_t>(row * Columns + column)]; }
  TSourcePos Pos(int32_t column, int32_t row) const {
    return CellPos.empty() ? TSourcePos{} : CellPos[static_cast<size_t>(row * Columns + column)];
  }
};

TLevelText ParseLevelText(const std::string& text, const std::string& fileName);
// The canonical text: settings, the legend of the characters it needed beyond the built-in ones, the grid.
std::string PrintLevelText(const TLevelText& level);
