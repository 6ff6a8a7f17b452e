// Reading and writing the JWLTEX texture block.
#include "engine/graphics/jwlTextureBlock.h"

#include <utility>

// These defaults differ from the field initializers: mipmaps on and clamping on both axes.
void TJWLTextureSettings::LoadDefaults() {
  Mipmaps = true;
  FilterMin = tfLinearMipmapLinear;
  FilterMag = tfLinear;
  WrapS = twClamp;
  WrapT = twClamp;
}

// The five bytes are read in the order SaveToStream writes them. The wrap and filter bytes are
// kept as read, without a range check.
void TJWLTextureSettings::LoadFromStream(TJWLReader& reader) {
  Mipmaps = reader.ReadBoolean();
  WrapS = reader.ReadByte();
  WrapT = reader.ReadByte();
  FilterMin = reader.ReadByte();
  FilterMag = reader.ReadByte();
}

void TJWLTextureSettings::SaveToStream(TJWLWriter& writer) const {
  writer.WriteBoolean(Mipmaps);
  writer.WriteByte(WrapS);
  writer.WriteByte(WrapT);
  writer.WriteByte(FilterMin);
  writer.WriteByte(FilterMag);
}

TJWLTextureBlock TJWLTextureBlock::ForPng(std::string name, int32_t width, int32_t height,
                                          std::span<const uint8_t> png) {
  TJWLTextureBlock block;
  block.Name = std::move(name);
  block.Width = width;
  block.Height = height;
  block.Format = pfRGBA;
  // Size counts the raw RGBA pixels, four bytes each. For example, 64 by 32 gives 8192.
  block.Size = width * height * 4;
  block.Settings.LoadDefaults();
  block.Codec = "png";
  // Data only views png, so the caller's buffer must outlive the block.
  block.Data = png;
  return block;
}

void TJWLTextureBlock::LoadFromStream(TJWLReader& reader, const std::string& sourceName) {
  reader.ExpectIdent("JWLTEX", "Not a valid Jewel texture." + sourceName);
  reader.ReadInteger();  // version, not checked
  Name = reader.ReadAnsiString();
  Width = reader.ReadInteger();
  Height = reader.ReadInteger();
  Format = reader.ReadByte();
  Size = reader.ReadInteger();
  Settings.LoadFromStream(reader);
  Codec = reader.ReadAnsiString();
  // The picture runs to the end of the reader, so a JWLTEX block must come last in its stream.
  // Data points into the reader's bytes.
  Data = reader.ReadRest();
}

void TJWLTextureBlock::SaveToStream(TJWLWriter& writer) const {
  writer.WriteIdent("JWLTEX");
  // The constant Version is always written, not any version that was read.
  writer.WriteInteger(Version);
  writer.WriteAnsiString(Name);
  writer.WriteInteger(Width);
  writer.WriteInteger(Height);
  writer.WriteByte(Format);
  writer.WriteInteger(Size);
  Settings.SaveToStream(writer);
  writer.WriteAnsiString(Codec);
  writer.WriteBytes(Data);
}
