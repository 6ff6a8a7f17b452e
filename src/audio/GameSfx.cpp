// One registered sound effect; it releases its platform sound with itself.
#include "audio/GameSfx.h"

#include "platform/bsl_sound.h"

#include <utility>

TGameSfx::TGameSfx(bslTSound* sound, std::string lowerCaseName) : FSound(sound), FName(std::move(lowerCaseName)) {}

TGameSfx::~TGameSfx() { snd_Del(FSound); }
