// The "JWLPATH" stream: a path's name, flags and keys.
#include "engine/graphics/jwlPath.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlStreamTypes.h"

#include <string>

namespace {

// Saving always writes this version.
constexpr int32_t kPathVersion = 7;
// Version 6 keys carry no pattern name.
constexpr int32_t kPathVersionNoPatterns = 6;
// Time, position, rotation and colour.
constexpr size_t kKeyFixedSize = 11 * 4;

// A byte above ipStep (2) is rejected instead of cast to an unknown interpolation.
TJWLPathInterpolation ReadInterpolation(TJWLReader& stream) {
  const uint8_t value = stream.ReadByte();
  if (value > ipStep) throw EJWLError("Unknown path interpolation: " + std::to_string(value));
  return static_cast<TJWLPathInterpolation>(value);
}

}  // namespace

void TJWLPath::LoadFromStream(TJWLReader& stream) {
  if (!stream.CheckIdent("JWLPATH")) throw EJWLError("Not a valid Jewel path.");
  const int32_t version = stream.ReadInteger();
  // Only versions 6 and 7 load; the message reports the file's version against 7.
  if (version != kPathVersion && version != kPathVersionNoPatterns)
    throw EJWLError("Path version missmatch [File: " + std::to_string(version) +
                    " Code: " + std::to_string(kPathVersion) + "].");
  // Keys are read into a separate path so a throw part-way leaves this path unchanged.
  TJWLPath loaded;
  loaded.Name = stream.ReadString();
  loaded.Looped = stream.ReadBoolean();
  loaded.Interpolation = ReadInterpolation(stream);
  // The fixed 44-byte part of each key and a label are passed along with the count read.
  const size_t count = stream.ReadCount(kKeyFixedSize, "path keys");
  for (size_t i = 0; i < count; ++i) {
    TJWLPathKey key;
    key.Time = stream.ReadSingle();
    key.Position = ReadVector3f(stream);
    key.Rotation = ReadVector3f(stream);
    key.Color = ReadColor4f(stream);
    // Version 6 keys keep an empty pattern name.
    if (version != kPathVersionNoPatterns) key.PatternName = stream.ReadString();
    loaded.Items.Add(key);  // cuts long pattern names
  }
  *this = std::move(loaded);
}

void TJWLPath::SaveToStream(TJWLWriter& stream) const {
  stream.WriteIdent("JWLPATH");
  // A version 6 file loaded and saved again comes out as version 7, with empty pattern names.
  stream.WriteInteger(kPathVersion);
  stream.WriteString(Name);
  stream.WriteBoolean(Looped);
  stream.WriteByte(Interpolation);
  // The count goes before the keys, matching the loop in LoadFromStream.
  stream.WriteCount(static_cast<size_t>(Items.Count()));
  for (int i = 0; i < Items.Count(); ++i) {
    const TJWLPathKey& key = Items.Items(i);
    stream.WriteSingle(key.Time);
    WriteVector3f(stream, key.Position);
    WriteVector3f(stream, key.Rotation);
    WriteColor4f(stream, key.Color);
    stream.WriteString(key.PatternName, csAnsi);
  }
}
