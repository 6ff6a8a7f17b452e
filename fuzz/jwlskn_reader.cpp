// Fuzzes the skin reader with its embedded picture, from memory.
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiSkin.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLReader reader({data, size});
  TJWLSkin skin;
  try {
    skin.LoadFromStream(reader);
  } catch (const EJWLError&) {
  }
  return 0;
}
