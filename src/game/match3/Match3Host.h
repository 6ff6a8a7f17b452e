// TMatch3Host: what the match-3 engine asks of whoever owns it (the level screen, a tool, the test driver):
// sounds, the active player and the windows the board shows. Every hook does nothing by default, so a board
// plays without a game.
#pragma once

#include <cstdint>
#include <string>

class TPlayer;
struct TLevelResults;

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

  // [SECTION] Level end
  // The window of that name fades in over fadeSeconds ("formTimeOver" when timed play runs out).
  virtual void ShowForm(const std::string& /*name*/, float /*fadeSeconds*/) {}
  // The level is completed: the level screen fills its completion window with the results and shows it.
  virtual void LevelCompleted(const TLevelResults& /*results*/) {}
  virtual void PlayMusic(const std::string& /*name*/, bool /*fadeIn*/, float /*fadeOutSpeed*/, float /*fadeInSpeed*/,
                         bool /*looped*/) {}
  virtual void FadeOutMusic(float /*seconds*/) {}
  // Awards queued and not yet announced; the level end holds the first one back by seconds more.
  virtual bool AwardsWaiting() { return false; }
  virtual void DelayFirstAward(float /*seconds*/) {}
  // Raises the count of levels completed since the program started and returns it.
  virtual int32_t CountLevelInARow() { return 0; }
  // Records power-up tool n (1 axe, 2 bomb, 3 arrow, 4 spiked bomb) as used since the program started;
  // true once all four have been.
  virtual bool UsedPowerUpInRun(int32_t /*tool*/) { return false; }
  virtual void SaveGame() {}
};
