// Fuzzes the atlas reader with its embedded picture, from memory.
#include "engine/graphics/jwlImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLReader reader({data, size});
  TJWLImage image;
  try {
    image.LoadFromStream(reader);
  } catch (const EJWLError&) {
  }
  return 0;
}
