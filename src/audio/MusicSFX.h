// The music and sound-effect manager: named music tracks with cross-fades, named effects with
// stereo placement and a repeat throttle, and ambient loops with gliding volumes.
#pragma once

#include "audio/GameMusic.h"
#include "audio/GameSfx.h"
#include "audio/SomAmbiente.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct bslTSound;

// Percent volume every effect plays at; the game sets it from the user's effect volume.
extern int32_t GameSfxVolume;
// Percent volume of the ambient loops.
extern int32_t VolumeAmbiente;

class TMusicSFXEngine {
 public:
  TMusicSFXEngine() = default;
  TMusicSFXEngine(const TMusicSFXEngine&) = delete;
  TMusicSFXEngine& operator=(const TMusicSFXEngine&) = delete;

  // Registers a track (names are exact and may repeat).
  TGameMusic* LoadMusic(const std::string& name, const std::string& fileName);
  bool MusicLoaded(const std::string& name) const;
  // Decodes an existing file once under the lower-cased name; a missing file or a known name is skipped.
  void LoadSfx(const std::string& name, const std::string& fileName);
  bool SfxLoaded(const std::string& name) const;

  // Starts the tracks called `name` (fading in or at once) and fades out every other playing one;
  // a track of that name that already streams and is active is returned untouched.
  TGameMusic* PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed, bool looped,
                        float volume);
  // The instance index, or -1 (unknown name, all instances busy, or the same name within 50 ms).
  // Effects play at GameSfxVolume; `volume` is not used.
  int PlaySfx(const std::string& name, bool looped, float volume, float x, float y);
  int PlayStream(const std::string& fileName, bool looped, float volume);
  // Starts an ambient loop or retargets the one already playing this file; returns its stream id.
  int PlaySomAmbiente(const std::string& fileName, bool looped, float relativeVolume);

  void StopAll(bool fadeOut);
  void FadeOutMusicas(float speed);
  void StopSfx(bslTSound* sound);
  void StopSfx(const std::string& name);
  void StopAllSfx(bool onlyLooped = false);
  void StopStream(int id);
  // Volume 0 to 1 of a stream this manager started; other ids are ignored.
  void SetStreamVolume(int id, float volume);
  void StopAllStream();
  void SetMusicVolume(int percent);
  void SetAmbienceVolume(float value);

  bool PlayingMusic() const { return getTocando() > 0; }
  // Number of active tracks.
  int getTocando() const;

  void Update(float seconds);

  std::vector<std::unique_ptr<TGameMusic>> FMusicList;
  std::vector<std::unique_ptr<TGameSfx>> FSFXList;
  std::vector<std::unique_ptr<TSomAmbiente>> FSonsAmbiente;
  std::string LastSoundPlayed;
  float LastSoundPlayedTickCount = 0;  // seconds since the last effect started
};
