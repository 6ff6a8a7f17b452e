// Keys and chests in play: their sparkle, the delivery of a key into its padlock and the opening of its
// region, the collection of a chest, and the reminder sparkle of the last special tiles.
#include "engine/graphics/jwlParticle.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardKeyChestAnim.h"
#include "game/match3/BoardTab.h"
#include "game/progress/game_player.h"

#include <algorithm>

namespace {

constexpr float kIntervaloBrilho = 5;  // seconds between a key's or chest's sparkles
// Seconds between the sparkles of the remaining special tiles, counted in GlowSpecialToken.
constexpr float kIntervaloSpecial = 15;
constexpr int32_t kAnimLayer = 5;

// The pulse, and a "hint" sparkle every 5 s that follows the object while its cell is open.
void Brilha(TBoardObject& objeto, TValorSobeDesce& tamanho, float& tick, TJWLParticleSystem*& sistema) {
  // The board's move count for this frame drives the pulse, the sparkle system and the sparkle
  // timer alike.
  const float dt = objeto.FBoard->BoardMoveCount;
  tamanho.doMove(dt);
  // A system that has finished is dropped, so it is neither moved nor updated again.
  if (sistema != nullptr && !sistema->Alive) sistema = nullptr;
  if (sistema != nullptr) {
    sistema->Position = Vector3f(objeto.X, objeto.Y, 1);
    sistema->Update(dt);
  }
  // The timer only runs on a cell whose key region is open; while the region is locked, tick keeps
  // its value and resumes later.
  if (objeto.FAnexadoEm == nullptr || !objeto.FAnexadoEm->LiberadoKey()) return;
  tick += dt;
  if (tick < kIntervaloBrilho) return;
  tick = 0;
  // The sparkle starts at the cell's corner; later frames move it onto the object through the
  // position update above.
  AdicionaParticulas("hint", sistema, "particles", &objeto.FBoard->FParent->Particles(), objeto.FAnexadoEm->X,
                     objeto.FAnexadoEm->Y);
}

void ParaBrilho(TJWLParticleSystem*& sistema) {
  // Only a live system is switched off, but the pointer is cleared either way, so it is never
  // touched after the object is freed.
  if (sistema != nullptr && sistema->Alive) sistema->Active = false;
  sistema = nullptr;
}

}  // namespace

void TBoardKey::OnProc() {
  TBoardObject::OnProc();
  // A killed key gets no pulse or sparkle in its last frame.
  if (!Kill) Brilha(*this, FGlowSize, FKeyParticleTick, FKeyParticle);
}

void TBoardKey::OnFree() { ParaBrilho(FKeyParticle); }

void TBoardKey::CriaAnimacaoLibera() {
  TBoardTab* origem = FAnexadoEm;
  if (origem == nullptr) return;
  TBoardTab* padlock = nullptr;
  // Looks for the padlock whose index equals this key's; the first one found in column order is
  // kept.
  for (auto& column : FBoard->FTabs)
    for (TBoardTab* tab : column)
      if (padlock == nullptr && tab->FTipo == btPadLock && tab->FPadLockIndex == FKeyIndex) padlock = tab;
  // Passing no padlock leaves AbreRegiao with no cell to turn into a normal one.
  if (padlock == nullptr) {
    // A level without the padlock still opens the region, or the key would stay at the bottom for good.
    FBoard->AbreRegiao(FKeyIndex, nullptr);
  } else {
    // The animation runs from the key's cell to the padlock; it takes over the delivery while the
    // key itself dies below.
    FBoard->CriaEfeito<TBoardKeyAnimLiberando>(kAnimLayer)->Inicia(*origem, *padlock, FKeyIndex);
  }
  Dead();
}

void TBoardChest::OnProc() {
  TBoardObject::OnProc();
  if (!Kill) Brilha(*this, FGlowSize, FKeyParticleTick, FKeyParticle);
}

void TBoardChest::OnFree() { ParaBrilho(FKeyParticle); }

// The chest is held on its cell, and its animation is added to FFoguetesAtivos, so TaTudoParado
// reports movement while that list holds it.
void TBoardChest::Chegou() {
  TBoardTab* tab = FAnexadoEm;
  if (tab == nullptr) return;
  FTravadoNoTab = true;
  auto* anim = FBoard->CriaEfeito<TBoardChestAnimLiberando>(kAnimLayer);
  anim->Inicia(*tab);
  FBoard->FFoguetesAtivos.push_back(anim);
  ++FBoard->FBoardObjective.FChests;
  FBoard->TocaSfx("sfx-collect-gold-chest");
  // Player statistics change only when a player is present; the board objective is counted
  // regardless.
  if (TPlayer* jogador = FBoard->Jogador()) jogador->SetChestCollected(jogador->ChestCollected() + 1);
  Dead();
}

// Only keys 1 to 5 exist; any other value changes nothing and reveals no cells.
void TBoard::SetKey(int32_t key, bool entregue) {
  switch (key) {
    case 1: FKey1 = entregue; break;
    case 2: FKey2 = entregue; break;
    case 3: FKey3 = entregue; break;
    case 4: FKey4 = entregue; break;
    case 5: FKey5 = entregue; break;
    default: return;
  }
  // Cells of the region appear only when a key is delivered while AparecendoNoMeioDoJogo is set;
  // clearing a key just resets its flag.
  if (!entregue || !AparecendoNoMeioDoJogo) return;
  for (auto& column : FTabs)
    for (TBoardTab* tab : column)
      if (tab->FKeyIndex == key) tab->Aparece();
}

// The padlock's indices are zeroed so that no later search matches it, and borders and spawns are
// rebuilt after the key flag and the cell change, so both reflect the opened region.
void TBoard::AbreRegiao(int32_t key, TBoardTab* padlock) {
  SetKey(key, true);
  if (padlock != nullptr) {
    padlock->FTipo = btNormal;
    padlock->FKeyIndex = 0;
    padlock->FPadLockIndex = 0;
  }
  CreateBorders();
  CreateSpawns();
}

// Chests already killed but not yet removed are left out of the count.
int32_t TBoard::ChestsNoBoard() const {
  int32_t chests = 0;
  for (const auto& column : FTabs)
    for (const TBoardTab* tab : column) {
      const TBoardObject* objeto = tab->FBoardObject;
      if (objeto != nullptr && !objeto->Kill && dynamic_cast<const TBoardChest*>(objeto) != nullptr) ++chests;
    }
  return chests;
}

void TBoard::ControlaBrilhoSpecialToken(float dt) {
  std::vector<const TBoardTab*> restantes;
  for (const auto& column : FTabs)
    for (const TBoardTab* tab : column)
      if (tab->FTokenSpecial > 0) restantes.push_back(tab);
  // At least one tile, otherwise a fifth of the total: with 12 special tiles the limit is 2.4, so
  // the reminder starts once two tiles remain; with 3 tiles it is 1.
  const auto limite = std::max(0.2f * static_cast<float>(FSpecialTokenTotal), 1.0f);
  if (restantes.empty() || static_cast<float>(restantes.size()) > limite) {
    // The timer restarts whenever the count is out of range, so each reminder waits a full 15 s.
    GlowSpecialToken = 0;
    return;
  }
  GlowSpecialToken += dt;
  if (GlowSpecialToken < kIntervaloSpecial) return;
  GlowSpecialToken = 0;
  for (const TBoardTab* tab : restantes) BrilhaComParticula(*tab);
}
