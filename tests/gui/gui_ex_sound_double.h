// A sound manager that writes down what the engine asks of it.
#pragma once

#include "engine/gui_ex/jwlGuiExSound.h"

#include <cstdio>
#include <string>
#include <vector>

// Records each call as one line of text in Calls. Loads add the name to Loaded, and both SfxLoaded
// and MusicLoaded answer from that one list, so a second load of the same name can be detected.
class TRecordingSound : public TJWLGuiSoundEngine {
 public:
  std::vector<std::string> Calls;
  std::vector<std::string> Loaded;
  // Every PlayStream and PlaySomAmbiente returns this id. Tests change it to see which stream the
  // engine keeps as the last one.
  int NextStream = 7;

  bool SfxLoaded(const std::string& name) override { return Has(name); }
  void LoadSfx(const std::string& name, const std::string& fileName) override {
    Loaded.push_back(name);
    Say("LoadSfx " + name + " " + fileName);
  }
  void PlaySfx(const std::string& name, bool looped, float volume) override {
    Say("PlaySfx " + name + (looped ? " looped " : " once ") + Number(volume));
  }
  void StopSfx(const std::string& name) override { Say("StopSfx " + name); }
  bool MusicLoaded(const std::string& name) override { return Has(name); }
  void LoadMusic(const std::string& name, const std::string& fileName) override {
    Loaded.push_back(name);
    Say("LoadMusic " + name + " " + fileName);
  }
  void PlayMusic(const std::string& name, bool fadeIn, float fadeOut, float fadeInSpeed, bool looped,
                 float volume) override {
    Say("PlayMusic " + name + " " + (fadeIn ? "1 " : "0 ") + Number(fadeOut) + " " + Number(fadeInSpeed) +
        (looped ? " looped " : " once ") + Number(volume));
  }
  // The unnamed flag is not recorded, so two calls that differ only in it write the same line.
  int PlayStream(const std::string& fileName, bool, float volume) override {
    Say("PlayStream " + fileName + " " + Number(volume));
    return NextStream;
  }
  void StopStream(int id) override { Say("StopStream " + std::to_string(id)); }
  void SetStreamVolume(int id, float volume) override { Say("Volume " + std::to_string(id) + " " + Number(volume)); }
  int PlaySomAmbiente(const std::string& fileName, bool, float volume) override {
    Say("Ambient " + fileName + " " + Number(volume));
    return NextStream;
  }

  // Hands back every call since the last Take and empties the list, so each check sees only new
  // calls.
  std::vector<std::string> Take() { return std::exchange(Calls, {}); }

 private:
  // Linear search over names shared by effects and music, so a music name also counts as a loaded
  // effect.
  bool Has(const std::string& name) const {
    for (const std::string& n : Loaded)
      if (n == name) return true;
    return false;
  }
  void Say(const std::string& call) { Calls.push_back(call); }
  // %.3g keeps three significant digits and drops trailing zeros: 0.8f prints as 0.8, 1 as 1, 0 as
  // 0. This is what the expected strings rely on.
  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", static_cast<double>(value));
    return text;
  }
};
