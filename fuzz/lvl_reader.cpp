// Fuzz target: level files from memory. Any bytes either load or fail with the reader's error; a level
// that loads is written again and must read back.
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/Match3Engine.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

TJWLImageList& Images() {
  static TJWLImageList* images = [] {
    auto* list = new TJWLImageList;
    TJWLImage& atlas = list->Add("gameobjects");
    int x = 0;
    for (const std::string& name : BoardPattern::All()) atlas.Patterns.Add(name, x += 16, 0, 16, 16);
    return list;
  }();
  return *images;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMatch3Engine engine(&Images(), 1);
  try {
    engine.LoadLevelFromBytes(std::span(data, size));
  } catch (const EJWLError&) {
    return 0;
  }
  const std::vector<uint8_t> written = engine.SaveLevelToBytes();
  TMatch3Engine again(&Images(), 1);
  again.LoadLevelFromBytes(written);
  if (again.SaveLevelToBytes() != written) std::abort();
  return 0;
}
