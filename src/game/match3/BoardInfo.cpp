// The level parameter record, field by field in file order.
#include "game/match3/BoardInfo.h"

// The fields are eight integers followed by eight bytes, making the 40-byte record. The order must
// match SaveToStream field for field.
void TBoardInfo::LoadFromStream(TJWLReader& reader) {
  MoveXSpeed = reader.ReadInteger();
  MoveYSpeed = reader.ReadInteger();
  OffSetX = reader.ReadInteger();
  OffSetY = reader.ReadInteger();
  TotalColunas = reader.ReadInteger();
  TotalLinhas = reader.ReadInteger();
  TabWidth = reader.ReadInteger();
  TabHeight = reader.ReadInteger();
  TipoLevel = reader.ReadByte();
  NoEscuro = reader.ReadByte();
  Rotativo = reader.ReadByte();
  VersaoNova = reader.ReadByte();
  SilverCat = reader.ReadByte();
  Gift = reader.ReadByte();
  Obstacle = reader.ReadByte();
  Padding = reader.ReadByte();
}

// This mirrors LoadFromStream. A new field must take the same position in both methods, or every
// later field is read shifted.
void TBoardInfo::SaveToStream(TJWLWriter& writer) const {
  writer.WriteInteger(MoveXSpeed);
  writer.WriteInteger(MoveYSpeed);
  writer.WriteInteger(OffSetX);
  writer.WriteInteger(OffSetY);
  writer.WriteInteger(TotalColunas);
  writer.WriteInteger(TotalLinhas);
  writer.WriteInteger(TabWidth);
  writer.WriteInteger(TabHeight);
  writer.WriteByte(TipoLevel);
  writer.WriteByte(NoEscuro);
  writer.WriteByte(Rotativo);
  writer.WriteByte(VersaoNova);
  writer.WriteByte(SilverCat);
  writer.WriteByte(Gift);
  writer.WriteByte(Obstacle);
  writer.WriteByte(Padding);
}
