// TGame's award queue: unlocks recorded in order; the pop-up that announces them comes later.
#include "game/app/Game.h"

void TGame::UnlockAward(const std::string& award, const std::string& pattern, float delay) {
  FAwards.push_back(TAward{award, pattern, delay});
}

void TGame::TAwardAnnouncer::AwardEarned(const std::string& award, const std::string& pattern) {
  Owner.Save();
  Owner.UnlockAward(award, pattern, 1.0f);
}
