// The active profile and the profiles in the save folder: listing, loading, creating, deleting, saving.
#pragma once

#include "game/progress/game_player.h"
#include "game/progress/game_player_list.h"

#include <memory>
#include <string>
#include <vector>

// What a list box shows after a listing: the names in order and the entry to select (-1: none).
struct TPlayerListing {
  std::vector<std::string> Names;
  int Selected = -1;
};

class TPlayerControl {
 public:
  // Given to every profile this control makes active.
  void SetAwardListener(TPlayerAwardListener* listener);
  // Makes a new profile active, replacing any other; nothing is written until the next save.
  void CreatePlayer(const std::string& name);
  // Loads fileName from the save folder into the active profile (made with an empty name when there
  // is none); when loading fails no profile is active.
  bool Load(const std::string& fileName);
  // Reads every profile in the save folder, sorted by file name ignoring case; those that fail to
  // load are left out. The entry whose name equals currentName is the selected one.
  TPlayerListing LoadPlayerList(const std::string& currentName);
  // Removes the named profile's file (its kingdom state stays), lists again; none is active after.
  TPlayerListing DeletePlayer(const std::string& name);
  // Saves the active profile; true when there is none to save.
  bool Save();
  void SetName(const std::string& name);

  // Profile files found by the last listing, including those that failed to load.
  int Count() const { return static_cast<int>(FFilePlayers.size()); }
  std::string Name() const { return FActivePlayer ? FActivePlayer->Name() : std::string(); }
  TPlayer* ActivePlayer() const { return FActivePlayer.get(); }
  const TPlayerList& PlayerList() const { return FPlayerList; }
  // File names without their extension, in listing order.
  const std::vector<std::string>& FilePlayers() const { return FFilePlayers; }

 private:
  TPlayerList FPlayerList;
  std::unique_ptr<TPlayer> FActivePlayer;
  std::vector<std::string> FFilePlayers;
  TPlayerAwardListener* FAwardListener = nullptr;
};
