// The settings record and its key file "config.dat".
#pragma once

#include <cstdint>
#include <string>

struct TGameSave {
  bool FullScreen = true;
  int32_t SfxVolume = 70;
  int32_t MusicVolume = 70;
  bool CustomCursor = true;
  int32_t MusicaTocando = 0;
  int32_t DeviceWidth = 0;
  int32_t DeviceHeight = 0;
  bool MandouNewsLetter = false;
  bool LeftHanded = false;
  bool AdsUpdated = false;
  bool JaAvaliou = false;
};

// Reads fileName into settings when it exists; keys missing from an existing file take their
// file defaults. Returns the "Player" value (empty when missing, when there is no file, and, logged,
// when it is not a bare file name).
std::string LoadSettings(const std::string& fileName, TGameSave& settings);
// Writes every key in the file's order; the previous file survives a failed write.
bool SaveSettings(const std::string& fileName, const TGameSave& settings, const std::string& playerFile);
