// Owning handles of OpenAL sources and buffers (move-only, deleted with the handle).
#pragma once

#include <AL/al.h>

#include <utility>

namespace bsl {

template <auto Generate, auto Delete>
class TALHandle {
 public:
  TALHandle() = default;  // empty
  // A new object of the current context; empty when the device refuses.
  static TALHandle Make() {
    TALHandle handle;
    Generate(1, &handle.FName);
    return handle;
  }
  ~TALHandle() { Release(); }
  TALHandle(TALHandle&& other) noexcept : FName(std::exchange(other.FName, 0)) {}
  TALHandle& operator=(TALHandle&& other) noexcept {
    if (this != &other) {
      Release();
      FName = std::exchange(other.FName, 0);
    }
    return *this;
  }
  TALHandle(const TALHandle&) = delete;
  TALHandle& operator=(const TALHandle&) = delete;

  ALuint Name() const { return FName; }
  explicit operator bool() const { return FName != 0; }

 private:
  void Release() {
    if (FName != 0) Delete(1, &FName);
    FName = 0;
  }
  ALuint FName = 0;
};

using TALSource = TALHandle<alGenSources, alDeleteSources>;
using TALBuffer = TALHandle<alGenBuffers, alDeleteBuffers>;

// Buffer format of 16-bit samples with this many channels (1 or 2).
inline ALenum PCM16Format(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace bsl
