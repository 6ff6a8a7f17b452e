// Patterns (named sub-rectangles of a texture with a pivot) and tags (named marker points), in
// contiguous lists with name lookup by hash and their atlas record forms.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t JWL_PATTERN_NAME_SIZE = 128;
inline constexpr size_t JWL_TAG_NAME_SIZE = 32;
// Bytes of one record in an atlas file.
inline constexpr size_t JWL_PATTERN_RECORD_SIZE = 1 + JWL_PATTERN_NAME_SIZE + 6 * 4 + 2;
inline constexpr size_t JWL_TAG_RECORD_SIZE = 1 + JWL_TAG_NAME_SIZE + 3 * 4 + 4 + 2;

struct TJWLPattern {
  int32_t Index = 0;  // set only by a successful Find
  std::string Name;
  uint32_t Hash = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  TVector2i Pivot;  // from the rectangle's top-left corner
  bool Flip = false;
  bool Mirror = false;
};

// Capacity steps shared by the pattern and frame lists: +4 up to 8, +16 up to 64, then a quarter more.
size_t JWLGrowCapacity(size_t capacity);

class TJWLPatternList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  int Capacity() const { return static_cast<int>(FItems.capacity()); }
  void SetCapacity(size_t capacity);

  // Names are cut to 128 characters and the hash recomputed.
  void Add(TJWLPattern pattern);
  void Add(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height, int32_t pivotX = 0,
           int32_t pivotY = 0);
  // Out-of-range indices are ignored; later patterns move down.
  void Delete(int index);
  void Clear();

  // A copy; an out-of-range index yields pattern 0 (a zeroed pattern when the list is empty).
  TJWLPattern Items(int index) const;
  // Direct access for the image's own bookkeeping; index must be valid.
  TJWLPattern& Ref(int index) { return FItems[static_cast<size_t>(index)]; }
  int IndexOf(std::string_view name) const;
  // Remembers the last hit and answers a repeated name without searching.
  bool Find(std::string_view name, TJWLPattern& pattern);

  // The atlas form: an Integer count, then the records; replaces the list.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
  // Sparrow XML: one pattern per SubTexture element, pivots at the centre.
  void LoadFromXml(const std::string& fileName);
  // The same from the XML text in memory; sourceName is for messages.
  void LoadFromXml(std::span<const uint8_t> xml, const std::string& sourceName);

 private:
  int IndexOfHash(uint32_t hash) const;

  std::vector<TJWLPattern> FItems;
  TJWLPattern FLastFound;
  bool FHasLastFound = false;
};

inline constexpr uint16_t JWLTAG_FLAG_1 = 1;
inline constexpr uint16_t JWLTAG_FLAG_16 = 32768;
inline constexpr uint16_t JWLTAG_FLAG_ALL = 65535;

struct TJWLTag {
  std::string Name;
  int32_t Pattern = -1;  // negative or out of range: the image as a whole
  int32_t X = 0;         // offset from that pattern's pivot
  int32_t Y = 0;
  float Rotation = 0;
  uint16_t Flags = 0;
};

// Flags 0; a name longer than 32 characters throws "Maximum tag name is 32 characters.".
TJWLTag JWLMakeTag(std::string_view name, int32_t pattern, int32_t x, int32_t y, float rotation);

class TJWLTagList {
 public:
  explicit TJWLTagList(const TJWLPatternList& patterns) : FPatterns(patterns) {}

  int Count() const { return static_cast<int>(FItems.size()); }
  void Add(const TJWLTag& tag) { FItems.push_back(tag); }
  void Clear() { FItems.clear(); }
  const TJWLTag& Items(int index) const { return FItems.at(static_cast<size_t>(index)); }

  // position + the tag's offset, plus the pattern's X, Y and pivot when the tag names a valid pattern.
  TVector2f TagToImage(const TJWLTag& tag, TVector2f position) const;

  // The atlas form: an Integer count, then the records; replaces the list.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

 private:
  const TJWLPatternList& FPatterns;
  std::vector<TJWLTag> FItems;
};
