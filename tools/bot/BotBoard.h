// TBotBoard: the bot's own picture of the board, read from what the driver reports (as a player sees it on
// the screen) and changed by the bot's rules when it weighs a move. It never holds what the screen does not
// show: no future tokens, no random source.
#pragma once

#include "game/match3/Match3Driver.h"

#include <cstdint>
#include <vector>

enum class TBotObject : uint8_t { None, Token, PowerUp, Key, Chest, Rock, Box, BoxBomb, Bomb, Other };
enum class TBotPrison : uint8_t { None, Ice, Chain };

struct TBotCell {
  bool Playable = false;  // part of the open playfield
  bool Padlock = false;
  TBotObject Object = TBotObject::None;
  int32_t Kind = 0;  // tokens and on-board power-ups
  TBotPrison Prison = TBotPrison::None;
  int32_t Special = 0;  // layers of special tile left
};

class TBotBoard {
 public:
  using TCell = TMatch3Driver::TCell;

  TBotBoard(int32_t columns, int32_t rows);
  // The board as the driver reports it now.
  static TBotBoard Read(const TMatch3Driver& driver);

  int32_t Columns() const { return FColumns; }
  int32_t Rows() const { return FRows; }
  bool Inside(TCell cell) const;
  // Cells outside the grid read as a blank, never playable cell.
  const TBotCell& At(TCell cell) const;
  TBotCell& At(TCell cell);

  // A token or an on-board power-up.
  bool Matchable(TCell cell) const;
  // Gravity moves it: a free token, a power-up, a key or a chest.
  bool Falls(TCell cell) const;
  // A swap may move it.
  bool Swappable(TCell cell) const;
  // An explosion may reach the cell: playable and no padlock.
  bool Explodable(TCell cell) const;

 private:
  int32_t FColumns, FRows;
  std::vector<TBotCell> FCells;
  TBotCell FOutside;
};

bool Adjacent(TBotBoard::TCell a, TBotBoard::TCell b);
