// Decoding the effects once each and adding them into one mono track.
#include "sound_track.h"

#include "engine/graphics/jwlStream.h"
#include "game/app/GameSfxFiles.h"
#include "platform/formats/bsl_sound_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// Length of the linear fade applied to the track's last samples; at 22050 Hz this gives 3307
// samples.
constexpr double kFadeOutSeconds = 0.15;  // the cut at the end would click

// The effect as mono samples at the track's rate (linear interpolation between the file's samples).
std::vector<float> LoadEffect(const std::string& fileName, int rate) {
  const std::unique_ptr<bsl::TSoundDecoder> decoder = bsl::OpenSoundDecoder(".ogg", JWLLoadFile(fileName));
  if (!decoder) throw std::runtime_error("cannot decode " + fileName);
  const std::vector<int16_t> pcm = bsl::DecodeAll(*decoder);
  const auto channels = static_cast<size_t>(decoder->Channels());
  // Interleaved frames: integer division drops any incomplete trailing frame.
  std::vector<float> mono(pcm.size() / channels);
  for (size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (size_t c = 0; c < channels; ++c) sum += pcm[i * channels + c];
    // Averages the channels and scales 16-bit values into [-1, 1).
    mono[i] = sum / (32768.0f * static_cast<float>(channels));
  }
  // The empty check also protects the resampler, where mono.size() - 1 would wrap around.
  if (decoder->SampleRate() == rate || mono.empty()) return mono;
  // Source samples per output sample; for example 44100 Hz into 22050 gives 2.0, so 1000 samples
  // become 500.
  const double step = static_cast<double>(decoder->SampleRate()) / rate;
  std::vector<float> out(static_cast<size_t>(static_cast<double>(mono.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) * step;
    const auto left = static_cast<size_t>(at);
    // Clamped so the last output sample never reads past the end.
    const size_t right = std::min(left + 1, mono.size() - 1);
    const auto f = static_cast<float>(at - static_cast<double>(left));
    out[i] = mono[left] * (1 - f) + mono[right] * f;
  }
  return out;
}

}  // namespace

std::vector<float> MixSoundTrack(const std::vector<TSoundCue>& cues, double seconds, const std::string& dataFolder,
                                 const TSoundTrackFormat& format) {
  // For example, 10 seconds at 22050 Hz gives 220500 samples.
  std::vector<float> track(static_cast<size_t>(std::lround(seconds * format.Rate)));
  std::map<std::string, std::vector<float>> effects;
  // The same effect started in the same frame (three tokens of one match) sounds once, not three times louder.
  std::set<std::pair<std::string, double>> started;
  for (const TSoundCue& cue : cues) {
    // The key is the exact (name, time) pair, so the same effect at a different time still plays.
    if (!started.emplace(cue.Name, cue.At).second) continue;
    auto effect = effects.find(cue.Name);
    if (effect == effects.end()) {
      const TGameSfxFile* file = FindGameSfxFile(cue.Name);
      if (file == nullptr) {
        std::fprintf(stderr, "tutorial_recorder: warning: no file for the sound effect \"%s\"\n", cue.Name.c_str());
        // An empty entry is cached, so a missing effect warns once and later cues add nothing.
        effect = effects.emplace(cue.Name, std::vector<float>{}).first;
      } else {
        effect = effects.emplace(cue.Name, LoadEffect(dataFolder + "musicsfx/sfx/" + std::string(file->File),
                                                      format.Rate)).first;
      }
    }
    const auto start = static_cast<size_t>(std::lround(cue.At * format.Rate));
    // Samples that would fall past the end are dropped; a cue after the end adds nothing at all.
    for (size_t i = 0; i < effect->second.size() && start + i < track.size(); ++i)
      track[start + i] += effect->second[i] * format.Gain;
  }
  const auto fade = std::min(track.size(), static_cast<size_t>(kFadeOutSeconds * format.Rate));
  // The last sample is scaled by 0/fade, and each earlier one gets a linearly larger factor.
  for (size_t i = 0; i < fade; ++i) track[track.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  // Clamping comes after the fade because overlapping effects can add up beyond 1.
  for (float& sample : track) sample = std::clamp(sample, -1.0f, 1.0f);
  return track;
}
