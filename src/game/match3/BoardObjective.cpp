// The objective needs as a level file stores them, the displayed counts and the completion test.
#include "game/match3/BoardObjective.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

using O = TBoardObjective;

// Member pointers let a single loop walk all nine objectives: achieved, needed and displayed
// count.
struct TContador {
  int32_t O::*Feito;
  int32_t O::*Need;
  float O::*Anim;
};

// The order the displayed counts advance in.
constexpr std::array<TContador, 9> kContadores = {{{&O::FToken1, &O::FToken1Need, &O::FToken1Anim},
                                                   {&O::FToken2, &O::FToken2Need, &O::FToken2Anim},
                                                   {&O::FToken3, &O::FToken3Need, &O::FToken3Anim},
                                                   {&O::FSpecialToken, &O::FSpecialTokenNeed, &O::FSpecialTokenAnim},
                                                   {&O::FChests, &O::FChestsNeed, &O::FChestsAnim},
                                                   {&O::FBox, &O::FBoxNeed, &O::FBoxAnim},
                                                   {&O::FRock, &O::FRockNeed, &O::FRockAnim},
                                                   {&O::FIce, &O::FIceNeed, &O::FIceAnim},
                                                   {&O::FChain, &O::FChainNeed, &O::FChainAnim}}};

constexpr float kVelocidadeAnim = 4;
constexpr float kIntervaloInalcancavel = 0.5f;

}  // namespace

// The file holds seven needs in this order, the same one SaveToStream writes; the special-token
// and chest needs are not read and keep their values.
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

void TBoardObjective::doMove(float dt, const std::function<void(const std::string&)>& sfx) {
  TickCount += dt;
  for (const TContador& c : kContadores) {
    const auto feito = static_cast<float>(this->*c.Feito), need = static_cast<float>(this->*c.Need);
    float& anim = this->*c.Anim;
    // Skips a count that has caught up with the achieved one or reached its need. With a need of
    // 0, anim starts at 0 and is skipped from the first frame.
    if (feito <= anim || anim >= need) continue;
    // Example: feito 5, need 5, anim 4.9, dt 0.05 gives 5.1, so the sound plays, then anim clamps
    // to 5 and later frames skip it. With feito 3 it would clamp to 3 and play nothing.
    anim += kVelocidadeAnim * dt;
    // Reaching the need counts: a frame that lands exactly on it must not lose the sound.
    if (need > 0 && anim >= need && sfx) sfx("sfx-task-complete");
    anim = std::min(anim, feito);
  }
}

bool TBoardObjective::GetCompleted(const std::function<TBoardStatistics()>& census) {
  // The census runs only once TickCount passes 0.5 s, then the timer restarts from 0.
  if (TickCount > kIntervaloInalcancavel) {
    const TBoardStatistics restantes = census();
    for (auto [feito, need, restante] : {std::tuple{&FChain, FChainNeed, restantes.Chain},
                                         std::tuple{&FBox, FBoxNeed, restantes.Box},
                                         std::tuple{&FIce, FIceNeed, restantes.Ice},
                                         std::tuple{&FRock, FRockNeed, restantes.Rock}})
      if (restante == 0 && *feito < need) *feito = need;
    TickCount = 0;
  }
  // Uses the displayed counts, so completion waits for their animation; a need of 0 passes from
  // the start.
  return std::all_of(kContadores.begin(), kContadores.end(),
                     [this](const TContador& c) { return this->*c.Anim >= static_cast<float>(this->*c.Need); });
}
