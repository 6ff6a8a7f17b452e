// TPlayerControl: the profile files of the save folder and the one active profile.
#include "game/progress/game_player_control.h"

#include "engine/graphics/jwlText.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kExtension = ".sav";

// Names of the ".sav" files in the save folder without the extension, ignoring case in the order
// (they start with the day of creation, so this is not creation order).
std::vector<std::string> FindProfileFiles() {
  std::vector<std::string> stems;
  for (const auto& name : file_Find(SaveGameFolder, false)) {
    if (name.size() > kExtension.size() &&
        JWLSameText(std::string_view(name).substr(name.size() - kExtension.size()), kExtension))
      stems.push_back(name.substr(0, name.size() - kExtension.size()));
  }
  std::sort(stems.begin(), stems.end(), [](const std::string& a, const std::string& b) {
    const std::string lowerA = JWLLowerCase(a);
    const std::string lowerB = JWLLowerCase(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
  return stems;
}

}  // namespace

void TPlayerControl::SetAwardListener(TPlayerAwardListener* listener) {
  FAwardListener = listener;
  if (FActivePlayer) FActivePlayer->SetAwardListener(listener);
}

void TPlayerControl::CreatePlayer(const std::string& name) {
  FActivePlayer = std::make_unique<TPlayer>(name);
  FActivePlayer->SetAwardListener(FAwardListener);
}

bool TPlayerControl::Load(const std::string& fileName) {
  if (!FActivePlayer) FActivePlayer = std::make_unique<TPlayer>("");
  // The same object is reused, but a short file must not inherit the previous profile's progress:
  // what it lacks takes the new-profile values.
  *FActivePlayer = TPlayer(FActivePlayer->Name());
  FActivePlayer->SetAwardListener(FAwardListener);
  if (FActivePlayer->Load(fileName)) return true;
  FActivePlayer.reset();
  return false;
}

TPlayerListing TPlayerControl::LoadPlayerList(const std::string& currentName) {
  FPlayerList.Clear();
  FFilePlayers = FindProfileFiles();
  TPlayerListing listing;
  for (const auto& stem : FFilePlayers) {
    TPlayer player("");
    if (!player.Load(stem + std::string(kExtension))) continue;
    FPlayerList.Add({player.Name(), player.FileName()});
    if (player.Name() == currentName) listing.Selected = static_cast<int>(listing.Names.size());
    listing.Names.push_back(player.Name());
  }
  return listing;
}

TPlayerListing TPlayerControl::DeletePlayer(const std::string& name) {
  const std::string fileName = FPlayerList.getFileName(name);
  // An unknown name gives no file name, and the bare save folder must never be removed.
  if (!fileName.empty()) file_Remove(SaveGameFolder + fileName);
  TPlayerListing listing = LoadPlayerList(Name());
  FActivePlayer.reset();
  return listing;
}

bool TPlayerControl::Save() { return !FActivePlayer || FActivePlayer->Save(); }

void TPlayerControl::SetName(const std::string& name) {
  if (FActivePlayer) FActivePlayer->SetName(name);
}
