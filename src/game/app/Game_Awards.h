// Award unlocks queued on the game object, waiting for their pop-up.
#pragma once

#include <string>
#include <vector>

struct TAward {
  std::string Award;    // the award's key, such as "award5"
  std::string Pattern;  // the picture pattern shown with it
  float Delay = 0;      // seconds before the pop-up starts
};

// In unlock order; the head is announced first.
using TAwardList = std::vector<TAward>;
