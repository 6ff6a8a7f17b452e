// TMatch3Host: what the match-3 engine asks of whoever owns it (the level screen, a tool, the test driver):
// sounds, the active player and the windows the board shows. Every hook does nothing by default, so a board
// plays without a game.
#pragma once

#include <string>

class TPlayer;

class TMatch3Host {
 public:
  TMatch3Host() = default;
  virtual ~TMatch3Host() = default;
  TMatch3Host(const TMatch3Host&) = delete;
  TMatch3Host& operator=(const TMatch3Host&) = delete;

  // A sound of the board at a point of the design space.
  virtual void PlaySfx(const std::string& /*name*/, float /*x*/, float /*y*/) {}
  // The profile whose counters the board advances; null when nobody plays.
  virtual TPlayer* Jogador() { return nullptr; }
  // A help topic the board raises during play (its seen flag already set on the player): the level screen shows
  // the text of the tag with the video (a path under the data folder) and saves the game.
  virtual void MostraAjuda(const std::string& /*tag*/, const std::string& /*video*/) {}
  // The board had no move left and has been reshuffled: the level screen shows its "no moves" window.
  virtual void NoMovesLeft() {}
};
