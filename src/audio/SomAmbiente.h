// One ambient loop: a stream whose volume glides towards a target.
#pragma once

#include <cstdint>
#include <string>

class TSomAmbiente {
 public:
  // Starts the file silent; the target is the ambient volume scaled by `relativeVolume` (0 to 1).
  TSomAmbiente(std::string fileName, bool looped, float relativeVolume);
  ~TSomAmbiente();
  TSomAmbiente(const TSomAmbiente&) = delete;
  TSomAmbiente& operator=(const TSomAmbiente&) = delete;

  // Moves the current volume towards the target at 100 percent per second.
  void Update(float seconds);
  // Silent and meant to stay so: the engine frees it.
  bool Finished() const { return FVolume == 0 && FVolumeEsperado == 0; }

  int32_t FStreamId = -1;
  float FVolume = 0;          // percent
  float FVolumeEsperado = 0;  // percent
  std::string FFileName;
};
