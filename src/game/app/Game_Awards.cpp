// TGame's award queue: unlocks recorded in order, each announced by a pop-up after its delay.
#include "game/app/Game_Awards.h"

#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "game/match3/Board.h"

namespace {

// How long a pop-up keeps the queue after it started.
constexpr float kPopUpSeconds = 10;

}  // namespace

bool TAward::Update(float frameTime, const TAwardShow& show) {
  if (Delay > 0) {
    Delay -= frameTime;
    // A countdown that lands on zero announces too, or that award would leave the queue unseen.
    if (Delay <= 0) {
      Delay = -kPopUpSeconds;
      if (show.Engine != nullptr) ShowAwardUnlocked(*show.Engine, show.Tags, *this);
    }
    return false;
  }
  Delay += frameTime;
  return Delay > 0;
}

void UpdateAwardQueue(TAwardList& awards, float frameTime, const TAwardShow& show) {
  if (!awards.empty() && awards.front().Update(frameTime, show)) awards.erase(awards.begin());
}

void TGame::UnlockAward(const std::string& award, const std::string& pattern, float delay) {
  FAwards.push_back(TAward{award, pattern, delay});
}

void TGame::TAwardAnnouncer::AwardEarned(const std::string& award, const std::string& pattern, float delay) {
  Owner.Save();
  Owner.UnlockAward(award, pattern, delay);
}

bool TGame::AwardsOnHold() const {
  constexpr uint32_t kLevelScreen = 3;
  return FScreenManager && FScreenManager->IsActive(kLevelScreen) && BoardMestre != nullptr &&
         BoardMestre->getJogando();
}
