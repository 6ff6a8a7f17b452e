// Shared state of the sound modules: the device, the default volumes, and test access to the mix.
#pragma once

#include <memory>
#include <vector>

struct bslTSound;

namespace bsl {

// True while snd_Init's device and context are open.
bool SoundReady();

// Volume -1 and other negatives stand for the defaults; both start at 1.
float EffectVolumeOrDefault(float volume);
float StreamVolumeOrDefault(float volume);

// The sound list owns every loaded effect.
bslTSound* RegisterSound(std::unique_ptr<bslTSound> sound);
void UnregisterSound(bslTSound* sound);

// Tests: opens a loopback device (ALC_SOFT_loopback) in place of the system device, rendering
// float stereo at this rate on request; false when the extension is missing.
bool SoundInitLoopback(int sampleRate);
// Mixes the next `frames` stereo frames (left, right interleaved) of the loopback device.
std::vector<float> SoundRenderLoopback(int frames);

}  // namespace bsl
