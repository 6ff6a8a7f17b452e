// The objective needs as a level file stores them.
#include "game/match3/BoardObjective.h"

void TBoardObjective::LoadFromStream(TJWLReader& reader) {
  FToken2Need = reader.ReadInteger();
  FToken3Need = reader.ReadInteger();
  FToken1Need = reader.ReadInteger();
  FChainNeed = reader.ReadInteger();
  FIceNeed = reader.ReadInteger();
  FBoxNeed = reader.ReadInteger();
  FRockNeed = reader.ReadInteger();
}

void TBoardObjective::SaveToStream(TJWLWriter& writer) const {
  for (const int32_t need : {FToken2Need, FToken3Need, FToken1Need, FChainNeed, FIceNeed, FBoxNeed, FRockNeed})
    writer.WriteInteger(need);
}
