// TPlayer's profile file in the save folder: loading with the corruption rules, saving safely.
#include "game/progress/game_player.h"

#include "engine/graphics/jwlStream.h"
#include "game/globals/Game_Global.h"
#include "game/progress/game_player_sav.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

#include <exception>

namespace {

// x.corrupt, then x.corrupt.1, x.corrupt.2, ...: an earlier copy is never overwritten.
std::string FreeCorruptName(const std::string& path) {
  const std::string first = path + ".corrupt";
  std::string name = first;
  for (int copy = 1; file_Exists(name); ++copy) name = first + "." + std::to_string(copy);
  return name;
}

}  // namespace

bool TPlayer::Load(const std::string& fileName) {
  FFileName = fileName;
  const std::string path = SaveGameFolder + fileName;
  if (!file_Exists(path)) return false;
  try {
    if (ReadPlayerSav(JWLLoadFile(path), *this) == srLoaded) return true;
    // Not a profile, but perhaps still someone's data: moved aside, never destroyed.
    const std::string aside = FreeCorruptName(path);
    log_Add("Profile " + path + " has a wrong magic; moved aside to " + aside);
    file_Rename(path, aside);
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
