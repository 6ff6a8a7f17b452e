// Shared helpers of the audio tests.
#include "audio/audio_fixture.h"
#include "audio/game_fixture.h"

#include "platform/internal/bsl_sound_effect.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace audio_test {

// Feeds the engine updates of at most kStep seconds until the time is used up. The 1e-6 floor
// keeps float leftovers from causing an extra tiny update.
void Advance(TMusicSFXEngine& engine, float seconds) {
  while (seconds > 1e-6f) {
    const float step = std::min(kStep, seconds);
    engine.Update(step);
    seconds -= step;
  }
}

// Reads the OpenAL gain of one source of the sound, and returns -1 if OpenAL writes nothing.
float InstanceGain(const bslTSound* sound, int instance) {
  float gain = -1;
  alGetSourcef(sound->Sources.at(static_cast<size_t>(instance)).Name(), AL_GAIN, &gain);
  return gain;
}

TPosition InstancePosition(const bslTSound* sound, int instance) {
  TPosition position;
  alGetSource3f(sound->Sources.at(static_cast<size_t>(instance)).Name(), AL_POSITION, &position.X, &position.Y,
                &position.Z);
  return position;
}

std::string WriteTone(const sound_test::TTempFolder& folder, const std::string& name, double seconds,
                      float amplitude) {
  // Encodes a sine of the given length and amplitude as Ogg and writes it through the folder,
  // returning what Write returns.
  return folder.Write(name, sound_test::EncodeSineOgg(sound_test::TSine{.Seconds = seconds, .Amplitude = amplitude}));
}

void WriteDataTone(const std::string& folder, const std::string& relativePath, double seconds) {
  const std::filesystem::path path = std::filesystem::path(folder) / relativePath;
  // Creates the folders of a nested relative path first, so the file can be opened inside them.
  std::filesystem::create_directories(path.parent_path());
  const std::vector<uint8_t> bytes = sound_test::EncodeSineOgg(sound_test::TSine{.Seconds = seconds});
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace audio_test
