// TPlayerAwardListener: who hears of an award a profile has just earned (the game saves and announces it).
#pragma once

#include <string>

class TPlayerAwardListener {
 public:
  TPlayerAwardListener() = default;
  virtual ~TPlayerAwardListener() = default;
  TPlayerAwardListener(const TPlayerAwardListener&) = delete;
  TPlayerAwardListener& operator=(const TPlayerAwardListener&) = delete;

  // The pop-up waits delay seconds.
  virtual void AwardEarned(const std::string& award, const std::string& pattern, float delay) = 0;
};
