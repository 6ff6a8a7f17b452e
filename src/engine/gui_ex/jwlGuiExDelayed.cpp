// The delayed items: each counts its delay down, acts once and says it is done.
#include "engine/gui_ex/jwlGuiExDelayed.h"

#include "engine/gui_ex/jwlGuiEngineEX.h"

namespace {

constexpr float kSilent = 1e-4f;

}  // namespace

bool TSomATocar::Update(TJWLGuiEngineEX& engine, float frameTime) {
  if (!FDelay.Elapsed(frameTime)) return false;
  if (TJWLGuiSoundEngine* sound = engine.SoundEngine())
    sound->PlaySfx(Name, Looped, Volume / 100 * engine.SFXVolume() / 100);
  return true;
}

bool TStreamATocar::Update(TJWLGuiEngineEX& engine, float frameTime) {
  if (!FDelay.Elapsed(frameTime)) return false;
  engine.StartStream(FileName);
  return true;
}

bool TStreamAFadeOut::Update(TJWLGuiEngineEX& engine, float frameTime) {
  Level -= frameTime * Speed;
  if (Level < kSilent) Level = 0;  // steps of a float frame time stop a hair short of 0
  if (TJWLGuiSoundEngine* sound = engine.SoundEngine()) {
    try {
      sound->SetStreamVolume(StreamId, StartVolume / 100 * Level);
    } catch (const std::exception&) {
      return true;  // the stream is gone: nothing left to fade
    }
  }
  return Level <= 0;
}

bool TDelayedBlackBar::Update(TJWLGuiEngineEX& engine, float frameTime) {
  if (!FDelay.Elapsed(frameTime)) return false;
  if (engine.OnBlackBar) engine.OnBlackBar(Hint);
  return true;
}
