// Texts of the shared match-3 enumerations.
#include "game/match3/Match3Types.h"

const char* ItemToStr(int32_t item) {
  switch (item) {
    case 1: return " gold";
    case 2: return " armory";
    case 3: return " supplies";
    case 4: return " food";
    default: return "";
  }
}
