// Bot test helpers: the bot's picture of a board drawn as rows of text.
#pragma once

#include "bot/BotBoard.h"

#include <string>
#include <vector>

namespace bot_test {

using TCell = TBotBoard::TCell;

// '#' outside the playfield, '.' an empty cell, '1'..'9' a token of that kind, 'I' a kind-1 token in ice, 'H' a
// kind-1 token in chains, 'g' a kind-2 token on a gold tile, 'm' a kind-2 token on a metal tile, 'P' an on-board
// power-up (kind 9), 'K' key, 'C' chest, 'R' rock, 'B' box, 'X' box-bomb, 'L' a padlock cell.
inline TBotBoard BoardFromRows(const std::vector<std::string>& rows) {
  TBotBoard board(static_cast<int32_t>(rows.at(0).size()), static_cast<int32_t>(rows.size()));
  for (int32_t r = 0; r < board.Rows(); ++r)
    for (int32_t c = 0; c < board.Columns(); ++c) {
      const char ch = rows[static_cast<size_t>(r)].at(static_cast<size_t>(c));
      TBotCell& cell = board.At({c, r});
      cell.Playable = ch != '#';
      cell.Padlock = ch == 'L';
      if (ch >= '1' && ch <= '9') cell.Object = TBotObject::Token, cell.Kind = ch - '0';
      if (ch == 'I' || ch == 'H') {
        cell.Object = TBotObject::Token;
        cell.Kind = 1;
        cell.Prison = ch == 'I' ? TBotPrison::Ice : TBotPrison::Chain;
      }
      if (ch == 'g' || ch == 'm') cell.Object = TBotObject::Token, cell.Kind = 2, cell.Special = ch == 'g' ? 1 : 2;
      if (ch == 'P') cell.Object = TBotObject::PowerUp, cell.Kind = 9;
      if (ch == 'K') cell.Object = TBotObject::Key;
      if (ch == 'C') cell.Object = TBotObject::Chest;
      if (ch == 'R') cell.Object = TBotObject::Rock;
      if (ch == 'B') cell.Object = TBotObject::Box;
      if (ch == 'X') cell.Object = TBotObject::BoxBomb;
    }
  return board;
}

// The board back as text in the same letters (prisons and tiles shown as their plain token; a lit bomb as '*').
inline std::vector<std::string> RowsOf(const TBotBoard& board) {
  std::vector<std::string> rows;
  for (int32_t r = 0; r < board.Rows(); ++r) {
    std::string row;
    for (int32_t c = 0; c < board.Columns(); ++c) {
      const TBotCell& cell = board.At({c, r});
      char ch = cell.Playable ? (cell.Padlock ? 'L' : '.') : '#';
      switch (cell.Object) {
        case TBotObject::Token: ch = cell.Prison == TBotPrison::Ice ? 'I' : cell.Prison == TBotPrison::Chain ? 'H' : static_cast<char>('0' + cell.Kind); break;
        case TBotObject::PowerUp: ch = 'P'; break;
        case TBotObject::Key: ch = 'K'; break;
        case TBotObject::Chest: ch = 'C'; break;
        case TBotObject::Rock: ch = 'R'; break;
        case TBotObject::Box: ch = 'B'; break;
        case TBotObject::BoxBomb: ch = 'X'; break;
        case TBotObject::Bomb: ch = '*'; break;
        default: break;
      }
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace bot_test
