// Sound effects: decoded whole into one buffer, played by a fixed number of instances.
#include "platform/bsl_sound.h"

#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/formats/bsl_sound_decoder.h"
#include "platform/internal/bsl_sound_device.h"
#include "platform/internal/bsl_sound_effect.h"

#include <AL/alext.h>

namespace {

// If the query fails, state keeps AL_STOPPED, so the source counts as not playing.
bool IsPlaying(const bsl::TALSource& source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source.Name(), AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Runs `action` on the instances that `id` names: >= 0 one, -1 all, -2 the playing ones.
template <typename TAction>
void ForInstances(bslTSound& sound, int id, TAction action) {
  // A non-negative id past the last instance selects nothing.
  if (id >= 0) {
    if (static_cast<size_t>(id) < sound.Sources.size()) action(sound.Sources[static_cast<size_t>(id)]);
    return;
  }
  // Negative ids other than the two selectors, e.g. -3, match no instance.
  for (auto& source : sound.Sources)
    if (id == SND_ALL_INSTANCES || (id == SND_PLAYING_INSTANCES && IsPlaying(source))) action(source);
}

// Returns null on any failure, and the partly built sound is destroyed with its unique_ptr.
std::unique_ptr<bslTSound> DecodeSound(const std::string& fileName, std::vector<uint8_t> bytes, int sourceCount) {
  auto decoder = bsl::OpenSoundDecoder(bsl::LowerCaseExtension(fileName), std::move(bytes));
  if (!decoder) return nullptr;
  // The whole file is decoded at once into 16-bit samples, interleaved by channel.
  const std::vector<int16_t> pcm = bsl::DecodeAll(*decoder);
  auto sound = std::make_unique<bslTSound>();
  sound->Buffer = bsl::TALBuffer::Make();
  // A file that decodes to no samples is rejected.
  if (!sound->Buffer || pcm.empty()) return nullptr;
  alBufferData(sound->Buffer.Name(), bsl::PCM16Format(decoder->Channels()), pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), decoder->SampleRate());
  // Duration in milliseconds: 88200 stereo samples at 44100 Hz are 44100 frames, so 1000 ms.
  const double frames = static_cast<double>(pcm.size()) / decoder->Channels();
  sound->Duration = frames * 1000.0 / decoder->SampleRate();
  // Stereo effects are placed like mono ones where the device can do it.
  const bool spatialize = decoder->Channels() == 2 && alIsExtensionPresent("AL_SOFT_source_spatialize");
  // Every instance is a separate source playing the same shared buffer.
  for (int i = 0; i < sourceCount; ++i) {
    bsl::TALSource source = bsl::TALSource::Make();
    if (!source) return nullptr;
    alSourcei(source.Name(), AL_BUFFER, static_cast<ALint>(sound->Buffer.Name()));
    // Relative sources make positions offsets from the listener.
    alSourcei(source.Name(), AL_SOURCE_RELATIVE, AL_TRUE);
    if (spatialize) alSourcei(source.Name(), AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
    sound->Sources.push_back(std::move(source));
  }
  return sound;
}

}  // namespace

namespace bsl {

// Which instances change follows the id rules of ForInstances.
void EffectSetVolume(bslTSound& sound, int id, float volume) {
  ForInstances(sound, id, [volume](TALSource& source) { alSourcef(source.Name(), AL_GAIN, volume); });
}

double EffectGet(const bslTSound& sound, int id, int what) {
  // Only single instances can be queried; the selectors -1 and -2 give 0.
  if (id < 0 || static_cast<size_t>(id) >= sound.Sources.size()) return 0;
  const TALSource& source = sound.Sources[static_cast<size_t>(id)];
  switch (what) {
    case SND_INFO_PLAYING:
      return IsPlaying(source) ? 1 : 0;
    case SND_INFO_LOOPED: {
      ALint looping = AL_FALSE;
      alGetSourcei(source.Name(), AL_LOOPING, &looping);
      return looping == AL_TRUE ? 1 : 0;
    }
    // The length is the same for every instance.
    case SND_INFO_LENGTH:
      return sound.Duration;
    default:
      return 0;
  }
}

}  // namespace bsl

// The steps are read, decode, then register; each failure is logged and gives null.
bslTSound* snd_LoadFromFile(const std::string& fileName, int sourceCount) {
  if (!bsl::SoundReady()) return nullptr;
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) {
    log_Add("Cannot read \"" + fileName + "\"");
    return nullptr;
  }
  // A sourceCount below 1 still yields one instance.
  auto sound = DecodeSound(fileName, std::move(memory.Memory), std::max(sourceCount, 1));
  if (!sound) {
    log_Add("Unable to load sound: \"" + fileName + "\"");
    return nullptr;
  }
  return bsl::RegisterSound(std::move(sound));
}

// The caller's pointer is nulled so it cannot be used after the sound is destroyed.
void snd_Del(bslTSound*& sound) {
  if (sound) bsl::UnregisterSound(sound);
  sound = nullptr;
}

// The first instance not in the playing state is reused. A paused or stopped one counts, so with
// all 8 playing the call gives -1.
int snd_Play(bslTSound* sound, bool loop, float x, float y, float z, float volume) {
  if (!sound || !bsl::SoundReady()) return -1;
  for (size_t i = 0; i < sound->Sources.size(); ++i) {
    const ALuint source = sound->Sources[i].Name();
    if (IsPlaying(sound->Sources[i])) continue;
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, x, y, z);
    alSourcef(source, AL_GAIN, bsl::EffectVolumeOrDefault(volume));
    alSourcePlay(source);
    return static_cast<int>(i);
  }
  return -1;
}

// Which instances stop follows the id rules of ForInstances.
void snd_Stop(bslTSound* sound, int id) {
  if (!sound || !bsl::SoundReady()) return;
  ForInstances(*sound, id, [](bsl::TALSource& source) { alSourceStop(source.Name()); });
}

// Coordinates are relative to the listener, since the sources are relative.
void snd_SetPos(bslTSound* sound, int id, float x, float y, float z) {
  if (!sound || !bsl::SoundReady()) return;
  ForInstances(*sound, id, [&](bsl::TALSource& source) { alSource3f(source.Name(), AL_POSITION, x, y, z); });
}
