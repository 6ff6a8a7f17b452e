// The sound device and context, the list of loaded effects, the default volumes, and the
// operations that address effects and streams together.
#include "platform/bsl_sound.h"

#include "platform/internal/bsl_sound_device.h"
#include "platform/internal/bsl_sound_effect.h"
#include "platform/internal/bsl_sound_streams.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace {

// Deleter that lets a unique_ptr close the OpenAL device when the pointer is reset or destroyed.
struct TDeviceCloser {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
// Releases the current binding before destroying, so the context is no longer current when it
// goes.
struct TContextDestroyer {
  void operator()(ALCcontext* context) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

// Process-wide sound state. Members are destroyed in reverse order, so Sounds go first while the
// context still exists, then the context, then the device.
struct TSoundSystem {
  // Declared before the context so that the context goes first.
  std::unique_ptr<ALCdevice, TDeviceCloser> Device;
  std::unique_ptr<ALCcontext, TContextDestroyer> Context;
  std::vector<std::unique_ptr<bslTSound>> Sounds;
  // Defaults used whenever a call passes a negative volume; values are kept in 0..1 by
  // ClampVolume.
  float EffectVolume = 1;
  float StreamVolume = 1;
  LPALCRENDERSAMPLESSOFT RenderSamples = nullptr;  // loopback device only
};

// Built on first use and shared by every function in this file.
TSoundSystem& System() {
  static TSoundSystem system;
  return system;
}

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

// Takes the device, makes its context current; leaves nothing open on failure.
bool StartDevice(ALCdevice* device, const ALCint* attributes) {
  // A null device means opening failed; there is nothing to close.
  if (!device) return false;
  // The device is owned before the context is created, so each early return below closes it.
  std::unique_ptr<ALCdevice, TDeviceCloser> owned(device);
  std::unique_ptr<ALCcontext, TContextDestroyer> context(alcCreateContext(device, attributes));
  // On failure both unique_ptrs release what they hold, and the context deleter also clears the
  // current context.
  if (!context || !alcMakeContextCurrent(context.get())) return false;
  // System is only touched after both steps succeed.
  System().Device = std::move(owned);
  System().Context = std::move(context);
  return true;
}

}  // namespace

namespace bsl {

// Ready means a context exists; snd_Free resets it, so every later call becomes a no-op until the
// next init.
bool SoundReady() { return System().Context != nullptr; }

// A negative volume selects the stored default; others are clamped, e.g. -1 gives EffectVolume and
// 1.5 gives 1.
float EffectVolumeOrDefault(float volume) { return volume < 0 ? System().EffectVolume : ClampVolume(volume); }

float StreamVolumeOrDefault(float volume) { return volume < 0 ? System().StreamVolume : ClampVolume(volume); }

// System keeps ownership; the returned pointer stays valid until UnregisterSound or snd_Free.
bslTSound* RegisterSound(std::unique_ptr<bslTSound> sound) {
  System().Sounds.push_back(std::move(sound));
  return System().Sounds.back().get();
}

// A pointer that is not registered matches nothing and changes nothing; a match is erased,
// destroying the sound.
void UnregisterSound(bslTSound* sound) {
  auto& sounds = System().Sounds;
  std::erase_if(sounds, [sound](const auto& owned) { return owned.get() == sound; });
}

// Fails when a device is already running or the loopback extension is missing.
bool SoundInitLoopback(int sampleRate) {
  if (SoundReady() || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return false;
  // Stereo float output at the requested rate; the list ends with 0.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  if (!StartDevice(open(nullptr), attributes)) return false;
  // Stays null for the ordinary device opened by snd_Init.
  System().RenderSamples = render;
  return true;
}

std::vector<float> SoundRenderLoopback(int frames) {
  // Two floats per frame for stereo, e.g. 512 frames give 1024 floats. Negative frames give an
  // empty vector, and without a loopback device the mix stays all zeros.
  std::vector<float> mix(static_cast<size_t>(std::max(frames, 0)) * 2);
  if (System().RenderSamples && frames > 0) System().RenderSamples(System().Device.get(), mix.data(), frames);
  return mix;
}

}  // namespace bsl

// Calling it again while a context exists does nothing and reports success.
bool snd_Init() {
  if (bsl::SoundReady()) return true;
  return StartDevice(alcOpenDevice(nullptr), nullptr);
}

void snd_Free() {
  // Streams stop first, then effects are destroyed, then the context, then the device.
  bsl::StopAllStreams();
  auto& system = System();
  system.Sounds.clear();  // sources and buffers go while their context is current
  system.Context.reset();
  system.Device.reset();
  system.RenderSamples = nullptr;
  // Restored so that a later init starts at full volume.
  system.EffectVolume = 1;
  system.StreamVolume = 1;
}

void snd_SetVolume(bslTSound* sound, int id, float volume) {
  if (!bsl::SoundReady()) return;
  auto& system = System();
  // With a sound, id selects that sound's instances, as in ForInstances.
  if (sound) {
    bsl::EffectSetVolume(*sound, id, bsl::EffectVolumeOrDefault(volume));
    return;
  }
  // Without a sound, 1..SND_MAX_STREAMS addresses one stream slot.
  if (id >= 1 && id <= SND_MAX_STREAMS) {
    bsl::StreamsSetVolume(id, bsl::StreamVolumeOrDefault(volume));
  } else if (id == SND_ALL_SOURCES || id == SND_PLAYING_SOURCES) {
    // Only the "all" selector with a non-negative volume changes the stored default. For example,
    // id -1 with volume 0.5 stores 0.5 and applies it to every instance. Id -2 with volume -1
    // reapplies the current default to the playing ones only.
    if (id == SND_ALL_SOURCES && volume >= 0) system.EffectVolume = ClampVolume(volume);
    const float resolved = bsl::EffectVolumeOrDefault(volume);
    // The source selectors have the same values as the instance selectors, so id passes straight
    // through to every loaded sound.
    for (auto& each : system.Sounds) bsl::EffectSetVolume(*each, id, resolved);
  } else if (id == SND_STREAMS || id == SND_PLAYING_STREAMS) {
    if (id == SND_STREAMS && volume >= 0) system.StreamVolume = ClampVolume(volume);
    // The group id is passed on, so StreamsSetVolume picks all slots or only the playing ones.
    bsl::StreamsSetVolume(id, bsl::StreamVolumeOrDefault(volume));
  }
}

// Gives 0 without a device, and for any id that is neither an instance of a given sound nor a
// stream slot.
double snd_Get(bslTSound* sound, int id, int what) {
  if (!bsl::SoundReady()) return 0;
  if (sound) return bsl::EffectGet(*sound, id, what);
  if (id >= 1 && id <= SND_MAX_STREAMS) return bsl::StreamGet(id, what);
  return 0;
}
