// Pattern and tag lists: growth, lookup by name hash with a one-entry cache, atlas records.
#include "engine/graphics/jwlPattern.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_utils.h"

// [SECTION] Patterns

size_t JWLGrowCapacity(size_t capacity) {
  // Growth steps. Example: 8 becomes 12, 9 becomes 25, 64 becomes 80, and 100 becomes 125.
  if (capacity <= 8) return capacity + 4;
  if (capacity <= 64) return capacity + 16;
  return capacity + capacity / 4;
}

void TJWLPatternList::SetCapacity(size_t capacity) { FItems.reserve(capacity); }

void TJWLPatternList::Add(TJWLPattern pattern) {
  // The length is counted in UTF-8 characters, not bytes. The cut keeps the first 128 characters,
  // so names that differ only after that point end up with the same hash.
  if (JWLUtf8Length(pattern.Name) > JWL_PATTERN_NAME_SIZE)
    pattern.Name = utf8_Copy(pattern.Name, 0, JWL_PATTERN_NAME_SIZE);
  // The hash is recomputed on every add, so a Hash field set by the caller is ignored. Lookups
  // compare hashes only, and the first match wins.
  pattern.Hash = JWLNameHash(pattern.Name);
  // Growing by hand when the vector is full applies the JWLGrowCapacity steps instead of the
  // vector's own growth.
  if (FItems.size() == FItems.capacity()) FItems.reserve(JWLGrowCapacity(FItems.capacity()));
  FItems.push_back(std::move(pattern));
}

// Flip and Mirror are left false.
void TJWLPatternList::Add(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t pivotX, int32_t pivotY) {
  TJWLPattern pattern;
  pattern.Name = name;
  pattern.X = x;
  pattern.Y = y;
  pattern.Width = width;
  pattern.Height = height;
  pattern.Pivot = {pivotX, pivotY};
  Add(std::move(pattern));
}

void TJWLPatternList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  FItems.erase(FItems.begin() + index);
  // Delete and Clear drop the cached hit, because its Index could name a pattern that has moved or
  // gone.
  FHasLastFound = false;
}

void TJWLPatternList::Clear() {
  FItems.clear();
  FHasLastFound = false;
}

TJWLPattern TJWLPatternList::Items(int index) const {
  if (index >= 0 && index < Count()) return FItems[static_cast<size_t>(index)];
  // An out-of-range index falls back to pattern 0, or to a default pattern when the list is empty.
  return FItems.empty() ? TJWLPattern{} : FItems.front();
}

int TJWLPatternList::IndexOfHash(uint32_t hash) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Hash == hash) return static_cast<int>(i);
  return -1;
}

int TJWLPatternList::IndexOf(std::string_view name) const { return IndexOfHash(JWLNameHash(name)); }

bool TJWLPatternList::Find(std::string_view name, TJWLPattern& pattern) {
  const uint32_t hash = JWLNameHash(name);
  // A cache hit returns the stored copy, including its Index, without scanning the list.
  if (FHasLastFound && FLastFound.Hash == hash) {
    pattern = FLastFound;
    return true;
  }
  const int index = IndexOfHash(hash);
  if (index < 0) return false;
  FLastFound = FItems[static_cast<size_t>(index)];
  // Index is filled in only on this copy, never in the stored list entry.
  FLastFound.Index = index;
  FHasLastFound = true;
  pattern = FLastFound;
  return true;
}

void TJWLPatternList::LoadFromStream(TJWLReader& reader) {
  // The count is checked against the bytes left before anything is cleared or reserved. A bad
  // count throws and leaves the list unchanged, but a failure inside the loop leaves it partly
  // loaded.
  const size_t count = reader.ReadCount(JWL_PATTERN_RECORD_SIZE, "pattern");
  Clear();
  FItems.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    TJWLPattern pattern;
    pattern.Name = reader.ReadShortString(JWL_PATTERN_NAME_SIZE);
    pattern.X = reader.ReadInteger();
    pattern.Y = reader.ReadInteger();
    pattern.Width = reader.ReadInteger();
    pattern.Height = reader.ReadInteger();
    pattern.Pivot.X = reader.ReadInteger();
    pattern.Pivot.Y = reader.ReadInteger();
    pattern.Flip = reader.ReadBoolean();
    pattern.Mirror = reader.ReadBoolean();
    // Going through Add cuts long names and computes the hash, which the record does not store.
    Add(std::move(pattern));
  }
}

// The field order must mirror LoadFromStream. One record is 1 + 128 + 24 + 2 = 155 bytes, matching
// JWL_PATTERN_RECORD_SIZE.
void TJWLPatternList::SaveToStream(TJWLWriter& writer) const {
  writer.WriteCount(FItems.size());
  for (const TJWLPattern& pattern : FItems) {
    writer.WriteShortString(pattern.Name, JWL_PATTERN_NAME_SIZE);
    writer.WriteInteger(pattern.X);
    writer.WriteInteger(pattern.Y);
    writer.WriteInteger(pattern.Width);
    writer.WriteInteger(pattern.Height);
    writer.WriteInteger(pattern.Pivot.X);
    writer.WriteInteger(pattern.Pivot.Y);
    writer.WriteBoolean(pattern.Flip);
    writer.WriteBoolean(pattern.Mirror);
  }
}

// [SECTION] Tags

TJWLTag JWLMakeTag(std::string_view name, int32_t pattern, int32_t x, int32_t y, float rotation) {
  // The length is counted in characters, not bytes.
  if (JWLUtf8Length(name) > JWL_TAG_NAME_SIZE) throw EJWLError("Maximum tag name is 32 characters.");
  return TJWLTag{std::string(name), pattern, x, y, rotation, 0};
}

TVector2f TJWLTagList::TagToImage(const TJWLTag& tag, TVector2f position) const {
  position.X += static_cast<float>(tag.X);
  position.Y += static_cast<float>(tag.Y);
  // A tag with a negative or out-of-range pattern is offset from the image origin. Example: tag
  // offset (3, 4), pattern X 10, Y 20, pivot (5, 5) and position (0, 0) give (18, 29).
  if (tag.Pattern >= 0 && tag.Pattern < FPatterns.Count()) {
    const TJWLPattern pattern = FPatterns.Items(tag.Pattern);
    position.X += static_cast<float>(pattern.X + pattern.Pivot.X);
    position.Y += static_cast<float>(pattern.Y + pattern.Pivot.Y);
  }
  return position;
}

void TJWLTagList::LoadFromStream(TJWLReader& reader) {
  // One tag record is 1 + 32 + 12 + 4 + 2 = 51 bytes.
  const size_t count = reader.ReadCount(JWL_TAG_RECORD_SIZE, "tag");
  FItems.clear();
  FItems.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    TJWLTag tag;
    tag.Name = reader.ReadShortString(JWL_TAG_NAME_SIZE);
    tag.Pattern = reader.ReadInteger();
    tag.X = reader.ReadInteger();
    tag.Y = reader.ReadInteger();
    tag.Rotation = reader.ReadSingle();
    tag.Flags = reader.ReadWord();
    FItems.push_back(std::move(tag));
  }
}

void TJWLTagList::SaveToStream(TJWLWriter& writer) const {
  writer.WriteCount(FItems.size());
  for (const TJWLTag& tag : FItems) {
    // The field order must mirror LoadFromStream.
    writer.WriteShortString(tag.Name, JWL_TAG_NAME_SIZE);
    writer.WriteInteger(tag.Pattern);
    writer.WriteInteger(tag.X);
    writer.WriteInteger(tag.Y);
    writer.WriteSingle(tag.Rotation);
    writer.WriteWord(tag.Flags);
  }
}
