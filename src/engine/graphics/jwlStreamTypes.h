// The value types in their stream form: their fields as Singles, in declaration order.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"

inline TVector3f ReadVector3f(TJWLReader& reader) {
  TVector3f value;
  value.X = reader.ReadSingle();
  value.Y = reader.ReadSingle();
  value.Z = reader.ReadSingle();
  return value;
}

inline void WriteVector3f(TJWLWriter& writer, const TVector3f& value) {
  writer.WriteSingle(value.X);
  writer.WriteSingle(value.Y);
  writer.WriteSingle(value.Z);
}

inline TColor4f ReadColor4f(TJWLReader& reader) {
  TColor4f value;
  value.Red = reader.ReadSingle();
  value.Green = reader.ReadSingle();
  value.Blue = reader.ReadSingle();
  value.Alpha = reader.ReadSingle();
  return value;
}

inline void WriteColor4f(TJWLWriter& writer, const TColor4f& value) {
  writer.WriteSingle(value.Red);
  writer.WriteSingle(value.Green);
  writer.WriteSingle(value.Blue);
  writer.WriteSingle(value.Alpha);
}
