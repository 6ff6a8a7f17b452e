// TPlayer's profile file in the save folder: loading with the corruption rules, saving safely.
#include "game/progress/game_player.h"

#include "engine/graphics/jwlStream.h"
#include "game/app/Game_Global.h"
#include "game/progress/game_player_sav.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

#include <exception>

bool TPlayer::Load(const std::string& fileName) {
  FFileName = fileName;
  const std::string path = SaveGameFolder + fileName;
  if (!file_Exists(path)) return false;
  try {
    if (ReadPlayerSav(JWLLoadFile(path), *this) == srLoaded) return true;
    // Not a profile, but perhaps still someone's data: moved aside, never destroyed.
    log_Add("Profile " + path + " has a wrong magic; moved aside");
    file_Rename(path, path + ".corrupt");
  } catch (const std::exception& error) {
    log_Add("Profile " + path + " could not be read: " + error.what());
  }
  SaveGameCorrupted = true;
  return false;
}

bool TPlayer::Save() const {
  try {
    JWLSaveFile(SaveGameFolder + FFileName, WritePlayerSav(*this));
    return true;
  } catch (const EJWLError& error) {
    log_Add(std::string("Unable to save profile: ") + error.what());
    return false;
  }
}
