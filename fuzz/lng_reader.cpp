// Fuzzes the ".lng" tag-file reader: text is either refused whole or read into entries whose tags are unique
// and free of the brackets and line ends that delimit them; texts with tags then translate without fault.
#include "engine/gui/jwlGuiTagTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  jwlTagTable::TJWLGuiTranslations table;
  std::string error;
  if (!table.LoadFromText(text, error)) {
    if (table.Count() != 0 || error.empty()) std::abort();
    return 0;
  }
  for (int i = 0; i < table.Count(); ++i) {
    const jwlTagTable::TJWLTranslation& entry = table[i];
    if (entry.Tag.empty() || entry.Tag.find_first_of("<>\n") != std::string::npos) std::abort();
    if (entry.Translation.find('|') != std::string::npos) std::abort();
    if (table.getTranslationIndex(entry.Tag) != i) std::abort();
  }
  const int count = table.Count();
  table.TranslateText(text);
  for (const std::string& tag : jwlTagTable::FoundTags(text))
    if (table.getTranslationIndex(tag) < 0) std::abort();
  if (table.Count() < count) std::abort();
  return 0;
}
