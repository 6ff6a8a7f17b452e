// Reading and writing "config.dat" through the platform's key files.
#include "game/app/GameSettings.h"

#include "platform/bsl_file.h"
#include "platform/bsl_ini.h"
#include "platform/bsl_log.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Config";

int ReadInt(const char* key, int missing) {
  return ini_IsKey(kSection, key) ? ini_ReadKeyInt(kSection, key) : missing;
}

bool ReadBool(const char* key, bool missing) {
  return ini_IsKey(kSection, key) ? ini_ReadKeyBool(kSection, key) : missing;
}

// The player is a file of the save folder: a bare name that cannot lead out of it ("\\" separates
// folders in the file layer too).
bool IsBareFileName(const std::string& name) {
  const auto unsafe = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\'; };
  return name != "." && name.find("..") == std::string::npos && std::none_of(name.begin(), name.end(), unsafe);
}

std::string ReadPlayer() {
  if (!ini_IsKey(kSection, "Player")) return {};
  const std::string player = ini_ReadKeyStr(kSection, "Player");
  if (IsBareFileName(player)) return player;
  log_Add("Player \"" + player + "\" in config.dat is not a file name of the save folder; no player is loaded");
  return {};
}

// The key file is one per process; release it on every path.
struct TKeyFileScope {
  ~TKeyFileScope() { ini_Free(); }
};

}  // namespace

std::string LoadSettings(const std::string& fileName, TGameSave& settings) {
  if (!file_Exists(fileName)) return {};
  TKeyFileScope scope;
  if (!ini_LoadFromFile(fileName)) return {};
  settings.DeviceWidth = ReadInt("DeviceWidth", 0);
  settings.DeviceHeight = ReadInt("DeviceHeight", 0);
  settings.FullScreen = ReadBool("FullScreen", true);
  settings.CustomCursor = ReadBool("CustomCursom", true);
  settings.MandouNewsLetter = ReadBool("MandouNewsLetter", true);
  settings.LeftHanded = ReadBool("LeftHanded", true);
  settings.SfxVolume = ReadInt("SFXVolume", 70);
  settings.MusicVolume = ReadInt("MusicVolume", 70);
  settings.MusicaTocando = ReadInt("MusicPlaying", 1);
  settings.AdsUpdated = ReadBool("AdsUpdated", settings.AdsUpdated);
  settings.JaAvaliou = ReadBool("JaAvaliou", settings.JaAvaliou);
  return ReadPlayer();
}

bool SaveSettings(const std::string& fileName, const TGameSave& settings, const std::string& playerFile) {
  TKeyFileScope scope;
  ini_Free();
  // Every key is attempted even when one fails, so the file is as complete as it can be.
  bool written = true;
  written &= ini_WriteKeyInt(kSection, "DeviceWidth", settings.DeviceWidth);
  written &= ini_WriteKeyInt(kSection, "DeviceHeight", settings.DeviceHeight);
  written &= ini_WriteKeyBool(kSection, "FullScreen", settings.FullScreen);
  written &= ini_WriteKeyBool(kSection, "CustomCursom", settings.CustomCursor);
  written &= ini_WriteKeyBool(kSection, "MandouNewsLetter", settings.MandouNewsLetter);
  written &= ini_WriteKeyBool(kSection, "LeftHanded", settings.LeftHanded);
  written &= ini_WriteKeyInt(kSection, "SFXVolume", settings.SfxVolume);
  written &= ini_WriteKeyInt(kSection, "MusicVolume", settings.MusicVolume);
  written &= ini_WriteKeyInt(kSection, "MusicPlaying", settings.MusicaTocando);
  written &= ini_WriteKeyStr(kSection, "Player", playerFile);
  written &= ini_WriteKeyBool(kSection, "AdsUpdated", settings.AdsUpdated);
  written &= ini_WriteKeyBool(kSection, "JaAvaliou", settings.JaAvaliou);
  return ini_SaveToFile(fileName) && written;
}
