// Fuzzes the Sparrow XML atlas reader.
#include "engine/graphics/jwlPattern.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLPatternList patterns;
  try {
    patterns.LoadFromXml({data, size}, "fuzz.xml");
  } catch (const EJWLError&) {
  }
  return 0;
}
