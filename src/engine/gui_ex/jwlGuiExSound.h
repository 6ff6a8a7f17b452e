// What the extended GUI engine asks of the game's sound manager. The engine holds one without owning
// it; without one every sound request is silently dropped. Volumes are fractions 0 to 1.
#pragma once

#include <string>

class TJWLGuiSoundEngine {
 public:
  virtual ~TJWLGuiSoundEngine() = default;

  virtual bool SfxLoaded(const std::string& name) = 0;
  virtual void LoadSfx(const std::string& name, const std::string& fileName) = 0;
  virtual void PlaySfx(const std::string& name, bool looped, float volume) = 0;
  virtual void StopSfx(const std::string& name) = 0;
  virtual bool MusicLoaded(const std::string& name) = 0;
  virtual void LoadMusic(const std::string& name, const std::string& fileName) = 0;
  virtual void PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed, bool looped,
                         float volume) = 0;
  // Stream ids are the manager's; 0 or below when nothing plays.
  virtual int PlayStream(const std::string& fileName, bool looped, float volume) = 0;
  virtual void StopStream(int streamId) = 0;
  virtual void SetStreamVolume(int streamId, float volume) = 0;
  virtual int PlaySomAmbiente(const std::string& fileName, bool looped, float volume) = 0;
};
