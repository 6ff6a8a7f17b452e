// Fuzzes the reader of the global variable file: a stream either loads or is refused leaving the variables
// as they were; what loads saves to bytes that read back to the same bytes.
#include "engine/graphics/jwlStream.h"
#include "engine/gui_ex/jwlGuiExVariables.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLGuiVariables variables;
  variables.Integer("Kept", true, 7);
  try {
    variables.ReadGlobal({data, size});
  } catch (const EJWLError&) {
    if (variables.Integers().size() != 1 || variables.Integer("kept", false)->Value != 7) std::abort();
    return 0;
  }
  // Names and texts outside what a tagged string holds change on the first save; then the bytes are stable.
  const std::vector<uint8_t> first = variables.GlobalBytes();
  TJWLGuiVariables read;
  read.ReadGlobal(first);
  const std::vector<uint8_t> second = read.GlobalBytes();
  TJWLGuiVariables stable;
  stable.ReadGlobal(second);
  if (stable.GlobalBytes() != second) std::abort();
  return 0;
}
