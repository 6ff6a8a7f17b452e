// Match-3 test helpers: an engine over a "gameobjects" atlas of named patterns (no texture needed), and
// level files written field by field from a plain description, independently of the game's writer.
#pragma once

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"
#include "game/match3/BoardInfo.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/Match3Engine.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace match3_test {

// By default every picture the board draws: token kinds 1 to 8, cells, frame pieces and objects.
inline void AddGameObjects(TJWLImageList& images, const std::vector<std::string>& names = BoardPattern::All()) {
  TJWLImage& image = images.Add("gameobjects");
  int x = 0;
  for (const std::string& name : names) {
    image.Patterns.Add(name, x, 0, 16, 16);
    x += 16;
  }
}

struct TCellSpec {
  bool Visible = false;
  bool Spawn = false;
  bool EmptyAtStart = false;
  uint8_t Tipo = 0;
  std::string Borda1, Borda2;
  std::array<bool, 4> Quinas{};
  int32_t TokenSpecial = 0;
  int32_t KeyIndex = 0;
  int32_t PadLockIndex = 0;
  std::string ClassName = "NoToken";
  // TBoardToken: prison, then the kinds when the file is new-version.
  std::string Preso;
  int32_t Tipo1 = 1, TipoPopChain = 1;
  // TBoardKey: its index. Any other class: raw bytes written after the name.
  int32_t Key = 0;
  std::vector<uint8_t> RawData;
  std::array<bool, 6> Chests{};
  std::array<int32_t, 6> Items{1, 1, 1, 1, 1, 1};
  std::array<int32_t, 6> Qtdes{200, 200, 200, 200, 200, 200};
};

inline constexpr int32_t kNeedNeverMet = 1000000;

struct TLevelSpec {
  uint8_t TipoLevel = 0;
  std::string Background = "forest";
  TBoardInfo Info;
  std::vector<std::string> Usable = {"token1", "token2", "token3", "token4"};
  int32_t LevelTime = 300;
  std::vector<TCellSpec> Cells;  // column-major
  // Token2, Token3, Token1, Chain, Ice, Box, Rock. A token need no test reaches keeps a level in play: a
  // level whose needs are all met is completed after 1 s of rest.
  std::array<int32_t, 7> Needs{0, 0, kNeedNeverMet, 0, 0, 0, 0};

  // A cols x rows level whose inner cells are visible tokens of kind 1 (cells are column-major).
  static TLevelSpec Grid(int32_t cols, int32_t rows) {
    TLevelSpec level;
    level.Info.TotalColunas = cols;
    level.Info.TotalLinhas = rows;
    level.Info.VersaoNova = 1;
    level.Cells.resize(static_cast<size_t>(cols * rows));
    for (int32_t c = 1; c < cols - 1; ++c)
      for (int32_t r = 1; r < rows - 1; ++r) {
        TCellSpec& cell = level.At(c, r);
        cell.Visible = true;
        cell.ClassName = "TBoardToken";
      }
    return level;
  }
  TCellSpec& At(int32_t c, int32_t r) { return Cells[static_cast<size_t>(c * Info.TotalLinhas + r)]; }
};

inline std::vector<uint8_t> WriteLevel(const TLevelSpec& level) {
  TJWLWriter w;
  w.WriteByte(level.TipoLevel);
  w.WriteString(level.Background);
  level.Info.SaveToStream(w);
  w.WriteInteger(static_cast<int32_t>(level.Usable.size()));
  for (const std::string& name : level.Usable) w.WriteString(name, csAnsi);
  w.WriteInteger(level.LevelTime);
  for (const TCellSpec& cell : level.Cells) {
    w.WriteInteger(1);
    w.WriteBoolean(cell.Visible);
    w.WriteBoolean(cell.Spawn);
    w.WriteBoolean(cell.EmptyAtStart);
    w.WriteByte(cell.Tipo);
    w.WriteString(cell.Borda1);
    w.WriteString(cell.Borda2);
    for (const bool quina : cell.Quinas) w.WriteBoolean(quina);
    w.WriteInteger(cell.TokenSpecial);
    w.WriteInteger(cell.KeyIndex);
    w.WriteInteger(cell.PadLockIndex);
    w.WriteString(cell.ClassName);
    if (cell.ClassName == "TBoardToken") {
      w.WriteString(cell.Preso);
      if (level.Info.VersaoNova != 0) {
        w.WriteInteger(cell.Tipo1);
        w.WriteInteger(cell.TipoPopChain);
      }
    } else if (cell.ClassName == "TBoardKey") {
      w.WriteInteger(cell.Key);
    } else {
      w.WriteBytes(cell.RawData);
    }
    for (const bool chest : cell.Chests) w.WriteBoolean(chest);
    for (const int32_t item : cell.Items) w.WriteInteger(item);
    for (const int32_t qtde : cell.Qtdes) w.WriteInteger(qtde);
  }
  for (const int32_t need : level.Needs) w.WriteInteger(need);
  return w.TakeBytes();
}

}  // namespace match3_test
