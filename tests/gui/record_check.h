// A control record read and written again: the reader must stop exactly at the record's end.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads bytes into control (failing when the reader does not end right where they end) and returns what
// the control writes.
inline std::vector<uint8_t> ReadAndWriteBack(TJWLControl& control, std::vector<uint8_t> bytes) {
  bytes.push_back(0xEE);  // a marker the reader must stop before
  TJWLReader reader(bytes);
  control.LoadFromStream(reader);
  EXPECT_EQ(reader.ReadByte(), 0xEE);
  TJWLWriter writer;
  control.SaveToStream(writer);
  return writer.Bytes();
}

// The stored property's value as the debug dump writes it.
inline std::string Stored(const TJWLControl& control, std::string_view name) {
  const TJWLPropertyInfo* info = control.ClassInfo().FindProperty(name, pfStored);
  EXPECT_NE(info, nullptr) << name;
  return info ? JWLPropertyText(*info, info->Get(control)) : "";
}

// Every stored property of the lineage, in record order, as text.
inline std::vector<std::string> AllStored(const TJWLControl& control) {
  std::vector<std::string> texts;
  for (const TJWLControlClass* c : control.ClassInfo().Lineage())
    for (const TJWLPropertyInfo& info : c->Properties)
      if (info.Flags & pfStored)
        texts.push_back(std::string(info.Name) + "=" + JWLPropertyText(info, info.Get(control)));
  return texts;
}
