// Fuzzes the key-file parser; whatever it reads must read back the same after writing.
#include "platform/formats/bsl_ini_document.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bsl::TIniDocument document;
  document.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  bsl::TIniDocument again;
  again.Parse(document.Serialize());
  if (!(again.Sections() == document.Sections())) std::abort();
  return 0;
}
