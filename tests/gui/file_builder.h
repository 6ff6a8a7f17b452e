// GUI files written by hand from the format's tables, independent of the engine's writer.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TBaseRecord {
  uint32_t Version = 97;
  std::string Name = "Ctl";
  float Left = 10, Top = 20, Width = 30, Height = 40;
  float ScaleX = 2, ScaleY = 3;  // written when Version > 11
  int32_t PivotX = 5, PivotY = 6;  // written when Version > 40
  TJWLCharSize NameSize = csWide;
};

// The base control's record.
void WriteBaseRecord(TJWLWriter& w, const TBaseRecord& r);
// A font style's record: name, the two colours, the offset.
void WriteFontRecord(TJWLWriter& w, const std::string& name, uint32_t color1, uint32_t color2, TVector2f offset);
// The container's part of a record: four margins (1, 2, 3, 4) and an empty child list.
void WriteContainerPart(TJWLWriter& w);
// The container's part, then the window's: movable, resizable, "WinShown", "WinClosed", and up to
// version 93 a window skin naming "Old.Normal", "Old.Hover", "Old.Disabled".
void WriteWindowPart(TJWLWriter& w, uint32_t version);
// A control list of plain TJWLControl records.
void WriteControls(TJWLWriter& w, const std::vector<TBaseRecord>& records);

struct TProjectFile {
  uint32_t Version = 5;
  std::function<void(TJWLWriter&)> Controls = [](TJWLWriter& w) { WriteControls(w, {TBaseRecord{}}); };
  bool LangIdent = true;
};

std::vector<uint8_t> ProjectBytes(const TProjectFile& file);
