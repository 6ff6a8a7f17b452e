// One cell record of a level file: flags, frame pieces, special tile, key region, the object by class
// name with its data, and the chest fields.
#include "game/match3/BoardTab.h"

#include "game/match3/Board.h"
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardPowerUp.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"
#include "platform/bsl_log.h"

#include <array>

namespace {

constexpr int32_t kRecordVersion = 1;
constexpr const char* kNoToken = "NoToken";
constexpr int32_t kObjectLayer = 0;
constexpr int32_t kKeyChestLayer = 2;
constexpr int32_t kChestsAtStart = 3;

}  // namespace

void TBoardTab::LoadFromStream(TJWLReader& reader) {
  reader.ReadInteger();  // record version: every version so far has this layout
  SetVisible(reader.ReadBoolean());
  FSpawn = reader.ReadBoolean();
  FEmptyAtStart = reader.ReadBoolean();
  FTipo = reader.ReadByte() == btPadLock ? btPadLock : btNormal;
  FTokenStdPatternIndex = FBoard->FTabPatterns.Tab;

  SetBorda1(reader.ReadString());
  SetBorda2(reader.ReadString());
  FQuina1 = reader.ReadBoolean();
  FQuina2 = reader.ReadBoolean();
  FQuina3 = reader.ReadBoolean();
  FQuina4 = reader.ReadBoolean();

  SetTokenSpecial(reader.ReadInteger());
  if (FTokenSpecial > 0) {
    ++FBoard->FSpecialTokenTotal;
    ++FBoard->FSpecialTokenAEncontrar;
  }
  FKeyIndex = reader.ReadInteger();
  FPadLockIndex = reader.ReadInteger();

  LoadObject(reader);

  for (int32_t chest = 1; chest <= kChestCount; ++chest) SetChest(chest, reader.ReadBoolean());
  for (int32_t chest = 1; chest <= kChestCount; ++chest) SetChestItem(chest, reader.ReadInteger());
  for (int32_t chest = 1; chest <= kChestCount; ++chest) SetChestItemQtde(chest, reader.ReadInteger());
  CriaChestsIniciais();
  FTravadoCairCoisas = false;
}

void TBoardTab::LoadObject(TJWLReader& reader) {
  const std::string className = reader.ReadString();
  if (className == "TBoardToken") {
    auto* token = CriaObjeto<TBoardToken>(kObjectLayer);
    const int32_t sorteado = FBoard->SorteiaTipoUsavel();
    token->SetTipoEmTodosOsModos(sorteado);
    token->LoadFromStream(reader);
    ValidaTiposToken(*token, sorteado);
    FTokenPreLoaded = true;
  } else if (className == "TBoardPowerUp") {
    // Saved from a board in play: its token data follows, with the kinds it was drawn.
    CriaObjeto<TBoardPowerUp>(kObjectLayer)->LoadFromStream(reader);
  } else if (className == "TBoardKey") {
    CriaObjeto<TBoardKey>(kKeyChestLayer)->LoadFromStream(reader);
  } else if (className == "TBoardBox") {
    CriaObjeto<TBoardBox>(kObjectLayer);
  } else if (className == "TBoardBoxBomb") {
    CriaObjeto<TBoardBoxBomb>(kObjectLayer);
  } else if (className == "TBoardRock") {
    CriaObjeto<TBoardRock>(kObjectLayer);
  }
  // "NoToken" and names this game does not know leave the cell empty.
}

void TBoardTab::ValidaTiposToken(TBoardToken& token, int32_t sorteado) {
  const auto valido = [this](int32_t kind) {
    return kind > 0 && FBoard->PatternIndex(TBoard::TokenPatternName(kind)) >= 0;
  };
  if (!valido(token.FTipo) && valido(token.FTipoPopChain)) token.SetTipo(token.FTipoPopChain);
  if (!valido(token.FTipo)) {
    log_Add("Token at " + std::to_string(FColuna) + ", " + std::to_string(FLinha) + " has no valid kind (" +
            std::to_string(token.FTipo) + "); kind " + std::to_string(sorteado) + " drawn instead");
    token.SetTipo(sorteado);
  }
  if (!valido(token.FTipoPopChain)) token.FTipoPopChain = token.FTipo;
}

void TBoardTab::CriaChestsIniciais() {
  for (int32_t chest = 1; chest <= kChestsAtStart; ++chest) {
    // On a cell that already holds an object the chest stays a flag, so neither is lost; it enters once
    // the cell is free, as a late chest does.
    if (!GetChest(chest) || FBoardObject != nullptr) continue;
    auto* objeto = CriaObjeto<TBoardChest>(kKeyChestLayer);
    objeto->FNumber = chest;
    objeto->FTipoConteudo = GetChestItem(chest);
    objeto->FQtdeConteudo = GetChestItemQtde(chest);
    SetChest(chest, false);
  }
}

void TBoardTab::SaveToStream(TJWLWriter& writer) const {
  writer.WriteInteger(kRecordVersion);
  writer.WriteBoolean(FVisible);
  writer.WriteBoolean(FSpawn);
  writer.WriteBoolean(FEmptyAtStart);
  writer.WriteByte(FTipo);
  writer.WriteString(FBorda1);
  writer.WriteString(FBorda2);
  writer.WriteBoolean(FQuina1);
  writer.WriteBoolean(FQuina2);
  writer.WriteBoolean(FQuina3);
  writer.WriteBoolean(FQuina4);
  writer.WriteInteger(FTokenSpecial);
  writer.WriteInteger(FKeyIndex);
  writer.WriteInteger(FPadLockIndex);

  std::array<bool, kChestCount> flags = FChest;
  std::array<int32_t, kChestCount> items = FChestItem, qtdes = FChestItemQtde;
  const TBoardObject* objeto = FBoardObject != nullptr && !FBoardObject->Kill ? FBoardObject : nullptr;
  // A chest on the board goes back to its cell's chest fields, the only form a level file has for it,
  // so it stands there again when the file is read.
  const auto* chest = dynamic_cast<const TBoardChest*>(objeto);
  if (chest != nullptr && chest->FNumber >= 1 && chest->FNumber <= kChestCount) {
    const size_t slot = static_cast<size_t>(chest->FNumber - 1);
    flags[slot] = true;
    items[slot] = chest->FTipoConteudo;
    qtdes[slot] = chest->FQtdeConteudo;
  }
  if (objeto != nullptr && chest == nullptr) {
    writer.WriteString(objeto->ClassName());
    objeto->SaveToStream(writer);
  } else {
    writer.WriteString(kNoToken);
  }
  for (const bool flag : flags) writer.WriteBoolean(flag);
  for (const int32_t item : items) writer.WriteInteger(item);
  for (const int32_t qtde : qtdes) writer.WriteInteger(qtde);
}
