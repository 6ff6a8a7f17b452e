// Path keys and key lists, and the path (its keys plus how they are interpolated).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/jwlEnumWords.h"
#include "engine/graphics/jwlTypes.h"

class TJWLReader;
class TJWLWriter;

// Pattern names of keys are short strings: longer names are cut to this many characters.
constexpr size_t JWLPATH_MAX_PATTERN_NAME = 50;

struct TJWLPathKey {
  float Time = 0;  // seconds spent travelling from this key to the next
  TVector3f Position;
  TVector3f Rotation;  // degrees about X, Y, Z
  TColor4f Color = clrWhite;
  std::string PatternName;
};

class TJWLPathKeyList {
 public:
  void Add(const TJWLPathKey& key);
  void Add(float time, float x, float y, float z);
  void Add(float time, const TVector3f& position);
  void Add(float time, const TVector3f& position, const TVector3f& rotation);
  void Add(float time, float x, float y, float z, const TColor4f& color);
  void Add(float time, const TVector3f& position, const TColor4f& color);
  void Add(float time, const TVector3f& position, const TColor4f& color, const TVector3f& rotation);
  void Add(float time, const TVector3f& position, const TColor4f& color, const TVector3f& rotation,
           const std::string& patternName);
  void Clear() { FItems.clear(); }
  // An index out of range is ignored.
  void Delete(int index);
  // Raises "Path Index is out of range" for an index outside 0 .. Count - 1.
  const TJWLPathKey& Items(int index) const;
  TJWLPathKey& Items(int index);
  int Count() const { return static_cast<int>(FItems.size()); }

 private:
  std::vector<TJWLPathKey> FItems;
};

enum TJWLPathInterpolation : uint8_t { ipLinear = 0, ipCubic = 1, ipStep = 2 };
inline constexpr TEnumWords<TJWLPathInterpolation, 3> kInterpolationWords = {
    {{ipLinear, "linear"}, {ipCubic, "cubic"}, {ipStep, "step"}}};

// Used by GUI layers that play paths.
enum TPathStatus : uint8_t { psStop = 0, psPlaying = 1, psEnded = 2 };

class TJWLPath {
 public:
  std::string Name;
  bool Looped = false;
  TJWLPathInterpolation Interpolation = ipLinear;
  TJWLPathKeyList Items;

  // Sum of every key's time.
  float GetTotalTime() const;

  // The "JWLPATH" stream: version 7, or 6 for keys without pattern names. Loading replaces name, flags and
  // keys only when the whole stream is valid.
  void LoadFromStream(TJWLReader& stream);
  void SaveToStream(TJWLWriter& stream) const;
};
