// Fuzzes the translation-set reader of GUI files: a stream either loads or is refused leaving the set as it
// was; what loads saves to bytes that read back and save to the same bytes.
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiLocalization.h"

#include <cstdint>
#include <cstdlib>

using jwlGuiLocalization::TJWLGuiTranslations;

namespace {

std::vector<uint8_t> Saved(const TJWLGuiTranslations& set) {
  TJWLWriter writer;
  set.SaveToStream(writer);
  return writer.TakeBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLGuiTranslations set;
  set.Add("Kept", "kk");
  TJWLReader reader({data, size});
  try {
    set.LoadFromStream(reader);
  } catch (const EJWLError&) {
    if (set.Count() != 1 || set[0].Name != "Kept") std::abort();
    return 0;
  }
  for (const auto& language : set)
    for (const auto& item : *language)
      if (set.Translate(language->Locale, item.Tag).empty() && !item.Tag.empty()) std::abort();
  // Tags outside the 1-byte code page change on the first save; from then on the bytes are stable.
  const std::vector<uint8_t> first = Saved(set);
  TJWLReader firstReader(first);
  TJWLGuiTranslations read;
  read.LoadFromStream(firstReader);
  if (!firstReader.AtEnd() || read.Count() != set.Count()) std::abort();
  const std::vector<uint8_t> second = Saved(read);
  TJWLReader secondReader(second);
  TJWLGuiTranslations stable;
  stable.LoadFromStream(secondReader);
  if (Saved(stable) != second) std::abort();
  return 0;
}
