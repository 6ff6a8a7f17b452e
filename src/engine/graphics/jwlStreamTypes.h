// The value types in their stream form: their fields as Singles, in declaration order.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"

// Each field takes the next Single from the reader; a comma fold runs left to right, so fields are
// read in argument order.
template <class... TFields>
void ReadSingles(TJWLReader& reader, TFields&... fields) {
  ((fields = reader.ReadSingle()), ...);
}

// Writes each field as a Single in argument order, the order the matching ReadSingles call must
// use.
template <class... TFields>
void WriteSingles(TJWLWriter& writer, const TFields&... fields) {
  (writer.WriteSingle(fields), ...);
}

// The stream form is three Singles in X, Y, Z order.
inline TVector3f ReadVector3f(TJWLReader& reader) {
  TVector3f value;
  ReadSingles(reader, value.X, value.Y, value.Z);
  return value;
}

inline void WriteVector3f(TJWLWriter& writer, const TVector3f& value) {
  WriteSingles(writer, value.X, value.Y, value.Z);
}

// The stream form is four Singles in Red, Green, Blue, Alpha order.
inline TColor4f ReadColor4f(TJWLReader& reader) {
  TColor4f value;
  ReadSingles(reader, value.Red, value.Green, value.Blue, value.Alpha);
  return value;
}

inline void WriteColor4f(TJWLWriter& writer, const TColor4f& value) {
  WriteSingles(writer, value.Red, value.Green, value.Blue, value.Alpha);
}
