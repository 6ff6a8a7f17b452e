// Path keys and key lists, and the path's total time.
#include "engine/graphics/jwlPath.h"

#include <stdexcept>

#include "engine/graphics/jwlText.h"

namespace {

// Cuts at a character boundary so a UTF-8 name never ends in half a character.
std::string ShortPatternName(const std::string& name) {
  // Length is counted in characters, not bytes; names within the limit come back unchanged.
  if (JWLUtf8Length(name) <= JWLPATH_MAX_PATTERN_NAME) return name;
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes have the top bits 10; every other byte begins a character.
    const bool startsCharacter = (static_cast<uint8_t>(name[i]) & 0xC0) != 0x80;
    // The start of character 51 is found when the count before the increment is 50, and the cut
    // falls before it: a 60-letter ASCII name becomes its first 50 letters.
    if (startsCharacter && characters++ == JWLPATH_MAX_PATTERN_NAME) return name.substr(0, i);
  }
  return name;
}

}  // namespace

// The stored copy is shortened after the push, so every Add overload ends here and stores at most
// 50 characters.
void TJWLPathKeyList::Add(const TJWLPathKey& key) {
  FItems.push_back(key);
  FItems.back().PatternName = ShortPatternName(key.PatternName);
}

// The overloads chain down: a missing colour becomes clrWhite, a missing rotation zero, a missing
// pattern name empty.
void TJWLPathKeyList::Add(float time, float x, float y, float z) { Add(time, TVector3f{x, y, z}); }

void TJWLPathKeyList::Add(float time, const TVector3f& position) { Add(time, position, clrWhite); }

void TJWLPathKeyList::Add(float time, const TVector3f& position, const TVector3f& rotation) {
  Add(time, position, clrWhite, rotation);
}

void TJWLPathKeyList::Add(float time, float x, float y, float z, const TColor4f& color) {
  Add(time, TVector3f{x, y, z}, color);
}

void TJWLPathKeyList::Add(float time, const TVector3f& position, const TColor4f& color) {
  Add(time, position, color, Vector3f_Zero);
}

void TJWLPathKeyList::Add(float time, const TVector3f& position, const TColor4f& color, const TVector3f& rotation) {
  Add(time, position, color, rotation, std::string());
}

void TJWLPathKeyList::Add(float time, const TVector3f& position, const TColor4f& color, const TVector3f& rotation,
                          const std::string& patternName) {
  // The braces follow the key's field order (rotation before colour), not the parameter order.
  Add(TJWLPathKey{time, position, rotation, color, patternName});
}

void TJWLPathKeyList::Delete(int index) {
  // Unlike Items, a bad index here is ignored silently.
  if (index < 0 || index >= Count()) return;
  FItems.erase(FItems.begin() + index);
}

const TJWLPathKey& TJWLPathKeyList::Items(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Path Index is out of range");
  return FItems[static_cast<size_t>(index)];
}

TJWLPathKey& TJWLPathKeyList::Items(int index) {
  // Routes through the const overload so the range check lives in one place.
  return const_cast<TJWLPathKey&>(static_cast<const TJWLPathKeyList&>(*this).Items(index));
}

float TJWLPath::GetTotalTime() const {
  float total = 0;
  // Each key's time is the travel to the next key, yet the last key's time is summed too: keys 1,
  // 2 and 0.5 give 3.5.
  for (int i = 0; i < Items.Count(); ++i) total += Items.Items(i).Time;
  return total;
}
