// TPlayerList lookups.
#include "game/progress/game_player_list.h"

std::string TPlayerList::getFileName(std::string_view name) const {
  // With duplicate names, the earliest added record's file name wins.
  for (const auto& record : FItems)
    if (record.Name == name) return record.FileName;
  return {};
}
