// One ambient loop: starting silent, gliding to its target volume, stopping with the object.
#include "audio/SomAmbiente.h"

#include "audio/MusicSFX.h"
#include "platform/bsl_sound.h"

#include <algorithm>
#include <utility>

TSomAmbiente::TSomAmbiente(std::string fileName, bool looped, float relativeVolume)
    : FVolumeEsperado(static_cast<float>(VolumeAmbiente) * relativeVolume), FFileName(std::move(fileName)) {
  FStreamId = snd_PlayFile(FFileName, looped, 0);
}

TSomAmbiente::~TSomAmbiente() { snd_StopStream(FStreamId); }

void TSomAmbiente::Update(float seconds) {
  const float step = seconds * 100;
  if (FVolume < FVolumeEsperado) {
    FVolume = std::min(FVolumeEsperado, FVolume + step);
  } else if (FVolume > FVolumeEsperado) {
    FVolume = std::max(FVolumeEsperado, FVolume - step);
  } else {
    return;
  }
  // Without a stream (id -1) the volume call would address every effect instead.
  if (FStreamId >= 1) snd_SetVolume(nullptr, FStreamId, FVolume / 100);
}
