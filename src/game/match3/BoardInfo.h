// TBoardInfo: the level parameters, stored as one 40-byte record in level files.
#pragma once

#include "engine/graphics/jwlStream.h"

#include <cstdint>

struct TBoardInfo {
  int32_t MoveXSpeed = 150;  // pixels per second
  int32_t MoveYSpeed = 150;
  int32_t OffSetX = -15;  // screen position of column 0's left edge
  int32_t OffSetY = 40;   // and of row 0's top edge
  int32_t TotalColunas = 21;
  int32_t TotalLinhas = 13;
  int32_t TabWidth = 50;
  int32_t TabHeight = 50;
  uint8_t TipoLevel = 0;  // TTipoLevel
  uint8_t NoEscuro = 0;
  uint8_t Rotativo = 0;
  uint8_t VersaoNova = 0;  // token records carry their kinds
  uint8_t SilverCat = 0;
  uint8_t Gift = 0;
  uint8_t Obstacle = 0;
  uint8_t Padding = 0;  // kept as read so a record is written back unchanged

  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

  bool operator==(const TBoardInfo&) const = default;
};
