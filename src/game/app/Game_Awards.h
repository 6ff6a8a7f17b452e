// Award unlocks queued on the game object and the pop-up that announces them, one after another.
#pragma once

#include <string>
#include <vector>

class TJWLGuiEngineEX;
namespace jwlTagTable {
class TJWLGuiTranslations;
}

// Where a pop-up is shown: the extended engine of the screen on top (none: nothing is drawn, the
// countdown still runs) and the tags that give the award's title and description (none: the tags).
struct TAwardShow {
  TJWLGuiEngineEX* Engine = nullptr;
  jwlTagTable::TJWLGuiTranslations* Tags = nullptr;
};

struct TAward {
  std::string Award;    // the award's key, such as "award5"
  std::string Pattern;  // the picture pattern shown with it
  float Delay = 0;      // seconds before the pop-up starts; after it, minus the seconds it has left

  void SetDelay(float delay) { Delay = delay; }
  // One frame of the countdown; true once the pop-up has had its time and the award may leave the queue.
  bool Update(float frameTime, const TAwardShow& show);
};

// In unlock order; the head is announced first.
using TAwardList = std::vector<TAward>;

// Advances only the head, so each pop-up starts its countdown after the one before has gone.
void UpdateAwardQueue(TAwardList& awards, float frameTime, const TAwardShow& show);

// Slides "formAwardUnlocked" in with the award's picture, title and description, and out again later.
void ShowAwardUnlocked(TJWLGuiEngineEX& engine, jwlTagTable::TJWLGuiTranslations* tags, const TAward& award);
