// Fuzz target: path streams from memory, played after a successful read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/graphics/jwlPathState.h"
#include "engine/graphics/jwlStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLReader reader(std::span<const uint8_t>(data, size));
  TJWLPath path;
  try {
    // Only EJWLError counts as a refused stream; any other exception leaves the target and is
    // reported by the fuzzer.
    path.LoadFromStream(reader);
  } catch (const EJWLError&) {
    return 0;
  }
  TJWLWriter writer;
  path.SaveToStream(writer);
  TJWLPathState state;
  state.SetPath(&path);
  state.Reset();
  // Eight steps of 0.3 seconds play 2.4 seconds from the reset start.
  for (int i = 0; i < 8; ++i) state.Update(0.3f);
  return 0;
}
