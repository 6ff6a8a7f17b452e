// TLevelCompletedWindow: the level screen's completion window ("formLevelCompleted", gui/levelcompleted):
// filled from a completed level's results, faded in after their delay, with its gold counted up and the
// bonus labels kept in step with the counting.
#pragma once

#include "game/match3/LevelResults.h"

#include <cstdint>
#include <string>

class TJWLGuiEngineEX;
class TJWLLabelContagem;
class TJWLControl;
namespace jwlTagTable {
class TJWLGuiTranslations;
}

class TLevelCompletedWindow {
 public:
  // The window's controls are looked up in the engine's tree; the tags translate "relaxed" (null: the tag).
  TLevelCompletedWindow(TJWLGuiEngineEX& engine, jwlTagTable::TJWLGuiTranslations* tags);

  void Show(const TLevelResults& results);
  // Every frame while the level is completed, after the engine's update.
  void Update();
  // The gold the HUD shows meanwhile: the player's gold before the bonus and what has been counted.
  int64_t HudGold() const { return FResults.PlayerGold + FCounted; }

  // "nn:ss", or "hh:nn:ss" from an hour on; whole seconds, never negative.
  static std::string FormatTime(float seconds);

 private:
  template <class T>
  T* Find(const char* name) const;
  void SetCaption(const char* label, const std::string& text) const;
  void FillGold();
  void FillTokens();

  TJWLGuiEngineEX& FEngine;
  jwlTagTable::TJWLGuiTranslations* FTags;
  TLevelResults FResults;
  int64_t FGoldCounterMax = 0;  // what "lbGoldQtde" counts to
  int64_t FCounted = 0;
};
