// One registered sound effect: a platform sound with eight instances, found by its lower-case name.
#pragma once

#include <string>

struct bslTSound;

class TGameSfx {
 public:
  TGameSfx(bslTSound* sound, std::string lowerCaseName);
  ~TGameSfx();
  TGameSfx(const TGameSfx&) = delete;
  TGameSfx& operator=(const TGameSfx&) = delete;

  bslTSound* FSound;  // owned; none when there is no device or the file could not be decoded
  std::string FName;
};
