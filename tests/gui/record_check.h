// A control record read and written again: the reader must stop exactly at the record's end.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiControl.h"

#include <gtest/gtest.h>

#include <cstdint>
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
