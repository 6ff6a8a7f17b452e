// Fuzzes the profile file reader; whatever it accepts must write and read back to the same bytes.
#include "engine/graphics/jwlStream.h"
#include "game/progress/game_player.h"
#include "game/progress/game_player_sav.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPlayer player("New");
  try {
    if (ReadPlayerSav(std::span(data, size), player) != srLoaded) return 0;
  } catch (const EJWLError&) {
    return 0;
  }
  const auto written = WritePlayerSav(player);
  TPlayer again("Other");
  if (ReadPlayerSav(written, again) != srLoaded || WritePlayerSav(again) != written) std::abort();
  return 0;
}
