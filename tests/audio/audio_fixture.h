// Shared set-up of the audio tests: a sound engine over a real device, tones written on the spot,
// and fixed-step driving of the engine.
#pragma once

#include "audio/MusicSFX.h"
#include "sound/sound_test_support.h"

#include <memory>
#include <string>

struct bslTSound;

namespace audio_test {

// Seconds of one engine step: about one frame.
constexpr float kStep = 0.02f;

// Drives the engine for `seconds` in fixed steps (the last one shorter when needed).
void Advance(TMusicSFXEngine& engine, float seconds);

// The gain and the position OpenAL holds for one instance of an effect.
float InstanceGain(const bslTSound* sound, int instance);
struct TPosition {
  float X = 0, Y = 0, Z = 0;
};
TPosition InstancePosition(const bslTSound* sound, int instance);

// A sine tone in Ogg Vorbis in the folder.
std::string WriteTone(const sound_test::TTempFolder& folder, const std::string& name, double seconds = 1.0,
                      float amplitude = 0.5f);

// An engine over the device that TDevice opens (the null output, or the loopback one for tests that
// measure what is heard); the engine goes while the device is still open, as in the game.
template <typename TDevice>
class TEngineFixture : public TDevice {
 protected:
  void SetUp() override {
    TDevice::SetUp();
    FEngine = std::make_unique<TMusicSFXEngine>();
  }
  void TearDown() override {
    FEngine.reset();
    TDevice::TearDown();
  }
  std::string Tone(const std::string& name, double seconds = 1.0, float amplitude = 0.5f) const {
    return WriteTone(this->FTemp, name, seconds, amplitude);
  }

  std::unique_ptr<TMusicSFXEngine> FEngine;
};

using TEngineTest = TEngineFixture<sound_test::TSoundTest>;
using TEngineLoopbackTest = TEngineFixture<sound_test::TLoopbackTest>;

}  // namespace audio_test
