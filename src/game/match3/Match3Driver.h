// TMatch3Driver: plays a level without a window: loads it, seeds the random source, steps frames at a fixed
// time, feeds the mouse as the platform does (or moves turned into mouse events at the cells' centres),
// runs until the board is at rest, and reads the board's state. It goes through the engine as the level
// screen does; it never decides anything the game would not.
#pragma once

#include "game/match3/LevelResults.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/PowerUpArming.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class TBoardToken;
class TJWLImageList;

class TMatch3Driver {
 public:
  enum class TDirection : uint8_t { Left, Right, Up, Down };
  struct TCell {
    int32_t Column = 0, Row = 0;
  };
  struct TPoint {
    int32_t X = 0, Y = 0;
  };
  struct TSound {
    std::string Name;
    float X = 0, Y = 0;
  };

  // The image list must hold the "gameobjects" atlas (patterns are enough) and outlive the driver.
  explicit TMatch3Driver(TJWLImageList& images, uint64_t seed = 0x5EED);

  // [SECTION] Level
  // Seeds the random source, loads the level, then prepares it in the mode as the level screen does
  // (spawn cells, mode, first fill, frame). Play begins once the board has faded in (1 s of frames).
  void LoadLevel(const std::string& fileName, TMatchMode mode);
  void LoadLevel(std::span<const uint8_t> bytes, TMatchMode mode);
  // The seed of the next load.
  void Seed(uint64_t seed) { FSeed = seed; }

  // [SECTION] Time
  void SetFrameTime(float dt) { FFrameTime = dt; }
  float FrameTime() const { return FFrameTime; }
  void Step(int32_t frames = 1);
  // Runs after every frame the driver steps, moves included: a test can watch the board in motion.
  void SetFrameListener(std::function<void()> listener) { FFrameListener = std::move(listener); }
  void Wait(float seconds);
  // Steps until the board is at rest for two frames in a row or the level has ended (won, or out of time);
  // false when maxFrames pass first.
  bool RunUntilRest(int32_t maxFrames = 6000);
  // In play, nothing moving, appearing, dying, swapping or waiting for its match check.
  bool AtRest() const;

  // [SECTION] Mouse, as the platform sends it (design coordinates, the left button). Each call is followed by
  // one frame, as the game sees at most one change of the button per frame.
  void Move(TPoint point);
  void Press(TPoint point);
  void Release(TPoint point);
  void Click(TPoint point);
  void DoubleClick(TPoint point);

  // [SECTION] Moves, made of the mouse events above at the cells' centres
  // Press on the cell, drag onto its neighbour, release there.
  void Swap(TCell cell, TDirection direction);
  // Click one cell, then the other.
  void SwapByClicks(TCell a, TCell b);
  void Pop(TCell cell);
  // Press on the first cell, drag through the others, release on the last.
  void Chain(const std::vector<TCell>& path);
  TPoint Centre(TCell cell) const;
  static TCell Neighbour(TCell cell, TDirection direction);

  // [SECTION] State
  TMatch3Engine& Engine() { return FEngine; }
  TBoard& Board() const;
  // The current kind of the token on the cell; 0 without a token.
  int32_t Kind(TCell cell) const;
  // The class name of the object on the cell; empty without one.
  std::string Object(TCell cell) const;
  std::string Prison(TCell cell) const;
  // One string per row: '#' outside the playfield, '.' an empty cell, the kind's digit for a token ('*' from
  // kind 10), 'K' key, 'C' chest, 'R' rock, 'B' box, 'X' box-bomb, 'P' an on-board power-up, '?' any
  // other object.
  std::vector<std::string> Snapshot() const;
  const TBoardObjective& Objective() const { return Board().FBoardObjective; }
  float Score() const { return Board().FPlayLevelStatistics.FScore; }
  int32_t Gold() const { return Board().FPlayLevelStatistics.FGold; }
  int32_t Matches() const { return Board().FPlayLevelStatistics.FMatchs; }
  const std::vector<TSound>& Sounds() const { return FHost.Sounds; }
  void ClearSounds() { FHost.Sounds.clear(); }
  bool Played(const std::string& name) const;
  // Times the board asked for its "no moves" window.
  int32_t NoMovesWindows() const { return FHost.NoMovesWindows; }
  // The profile the board's counters go to; null for none. Not owned.
  void SetPlayer(TPlayer* player) { FHost.Player = player; }
  // What the screen shows of a cell besides its object: the special tile under it (0 none, 1 gold, 2 metal),
  // and the keyhole of a padlock cell.
  int32_t SpecialTile(TCell cell) const;
  bool Padlock(TCell cell) const;

  // [SECTION] Power-ups: the meter's button is run every frame before the board, as the level's HUD runs it.
  float Charge() const { return Board().FPlayLevelStatistics.FMatchsAcumulados; }
  // The tool the charge reaches now; bpNone below 30.
  TBoardPowerUpType ReachableTool() const { return TPlayLevelStatistics::PowerUpDaCarga(Charge()); }
  TBoardPowerUpType ArmedTool() const { return Board().FActivePowerup; }
  // Presses and releases on the meter button as a player would; true when a tool is armed after it.
  bool Arm();
  // With a tool armed: presses and releases on the cell (a cell that cannot take the tool puts it away).
  void Aim(TCell target);
  // The help topics the board raised, in order.
  const std::vector<std::string>& HelpShown() const { return FHost.Help; }

  // [SECTION] Level end
  enum class TLevelEnd : uint8_t { Playing, Won, TimeOver };
  // Won once the level is completed (status lsCompleted), TimeOver once timed play ran out.
  TLevelEnd LevelEnd() const;
  // Seconds of play counted by the level's statistics.
  float PlayedTime() const { return Statistics().FTime; }
  const TPlayLevelStatistics& Statistics() const { return Board().FPlayLevelStatistics; }
  // What the board asked of the level screen: forms shown, completion results, saves.
  const std::vector<std::string>& Forms() const { return FHost.Forms; }
  const std::vector<TLevelResults>& Completions() const { return FHost.Completions; }
  int32_t Saves() const { return FHost.Saves; }
  // The game's queue of awards waiting for their pop-up, and the delay the level end added to the first.
  void SetAwardsWaiting(bool waiting) { FHost.Waiting = waiting; }
  float FirstAwardDelay() const { return FHost.FirstAwardDelay; }
  // Levels completed in this run of the program, as the game counts them.
  void SetLevelsInARow(int32_t count) { FHost.LevelsInARow = count; }

 private:
  // Records what the board hands to its host.
  struct TRecordingHost : TMatch3Host {
    void PlaySfx(const std::string& name, float x, float y) override { Sounds.push_back({name, x, y}); }
    TPlayer* Jogador() override { return Player; }
    void NoMovesLeft() override { ++NoMovesWindows; }
    void MostraAjuda(const std::string& tag, const std::string& /*video*/) override { Help.push_back(tag); }
    std::vector<std::string> Help;
    std::vector<TSound> Sounds;
    int32_t NoMovesWindows = 0;
    TPlayer* Player = nullptr;

    void ShowForm(const std::string& name, float /*fadeSeconds*/) override { Forms.push_back(name); }
    void LevelCompleted(const TLevelResults& results) override { Completions.push_back(results); }
    bool AwardsWaiting() override { return Waiting; }
    void DelayFirstAward(float seconds) override { FirstAwardDelay += seconds; }
    int32_t CountLevelInARow() override { return ++LevelsInARow; }
    bool UsedPowerUpInRun(int32_t tool) override {
      PowerUpsInRun.at(static_cast<size_t>(tool - 1)) = true;
      return std::all_of(PowerUpsInRun.begin(), PowerUpsInRun.end(), [](bool usou) { return usou; });
    }
    void SaveGame() override { ++Saves; }
    std::vector<std::string> Forms;
    std::vector<TLevelResults> Completions;
    int32_t Saves = 0;
    bool Waiting = false;
    float FirstAwardDelay = 0;
    int32_t LevelsInARow = 0;
    std::array<bool, 4> PowerUpsInRun{};
  };

  void Prepare(TMatchMode mode);
  // The game sends a move first when the cursor travelled since the last event.
  void MoveIfTravelled(TPoint point);
  const TBoardToken* TokenAt(TCell cell) const;

  TRecordingHost FHost;  // before the engine, which uses it until its end
  TMatch3Engine FEngine;
  TPowerUpArming FArming;
  uint64_t FSeed;
  float FFrameTime = 1.0f / 60.0f;
  TPoint FMouse{-1000, -1000};
  std::function<void()> FFrameListener;
};
