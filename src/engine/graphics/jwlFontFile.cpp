// Loading fonts (the kind chosen by the file's extension) and the ".jwlfnt" format, read and write.
#include "engine/graphics/jwlFont.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"

#include <cstdio>

namespace {

// Byte size of one record as read below: a cardinal and seven integers for a glyph, two words and
// a byte for a kerning pair. Each size is passed to ReadCount with its list's count.
constexpr size_t kCharacterRecordSize = 32;
constexpr size_t kKerningRecordSize = 5;

EJWLError VersionError(int32_t fileVersion) {
  char message[96];
  std::snprintf(message, sizeof message, "Font version missmatch: File: %d,  Code: %d.", fileVersion,
                TJWLFont::Version);
  return EJWLError(message);
}

TJWLCharacter ReadCharacter(TJWLReader& reader) {
  TJWLCharacter c;
  // WriteCharacter writes the same fields in the same order, so the two must change together.
  c.ID = reader.ReadCardinal();
  for (int32_t* field : {&c.X, &c.Y, &c.Width, &c.Height, &c.XOffset, &c.YOffset, &c.XAdvance})
    *field = reader.ReadInteger();
  return c;
}

void WriteCharacter(TJWLWriter& writer, const TJWLCharacter& c) {
  writer.WriteCardinal(c.ID);
  for (int32_t field : {c.X, c.Y, c.Width, c.Height, c.XOffset, c.YOffset, c.XAdvance}) writer.WriteInteger(field);
}

TJWLKerning ReadKerning(TJWLReader& reader) {
  TJWLKerning k;
  k.First = reader.ReadWord();
  k.Second = reader.ReadWord();
  // The stored byte is read as signed, so 255 gives an amount of -1.
  k.Amount = static_cast<int8_t>(reader.ReadByte());
  return k;
}

void WriteKerning(TJWLWriter& writer, const TJWLKerning& k) {
  writer.WriteWord(k.First);
  writer.WriteWord(k.Second);
  writer.WriteByte(static_cast<uint8_t>(k.Amount));
}

bslTTexture* ReadEmbeddedTexture(TJWLReader& reader) {
  TJWLTextureBlock block;
  block.LoadFromStream(reader, "");
  // The block's bytes are decoded as a PNG without a colour key.
  return tex_LoadFromMemory(block.Data.data(), block.Data.size(), "PNG", TEX_NO_COLORKEY, TEX_DEFAULT_2D);
}

}  // namespace

void TJWLFont::LoadFromFile(const std::string& fileName) {
  // Reset comes first, so every load starts with no texture, platform font or glyphs, and a
  // missing file leaves an empty font.
  Reset();
  FileName = fileName;
  // Only the exact lower-case extension selects a bitmap font. For engine fonts the platform
  // font's maximum height becomes the line height, with ascent and descent 0.
  if (JWLExtractFileExt(fileName) != ".jwlfnt") {
    FontType = ftBasalt;
    FFnt = font_LoadFromFile(fileName);
    Name = JWLFileTitle(fileName);
    Metric = {font_MaxHeight(FFnt), 0, 0};
    return;
  }
  FontType = ftJewel;
  const std::string pngName = JWLChangeFileExt(fileName, ".png");
  // This is set before the font file is checked, so it is set even when that file is missing;
  // ReadJewel uses it to choose where the texture comes from.
  ExternalTexture = file_Exists(pngName);
  if (!file_Exists(fileName)) {
    log_Add("Font " + fileName + " not found...");
    return;
  }
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  ReadJewel(reader, pngName);
  LogLoaded();
}

// Uses ExternalTexture as it stands and the .png named after FileName.
void TJWLFont::LoadFromStream(TJWLReader& reader) { ReadJewel(reader, JWLChangeFileExt(FileName, ".png")); }

// Everything is read before the font changes, so a bad file leaves it as it was.
void TJWLFont::ReadJewel(TJWLReader& reader, const std::string& pngName) {
  reader.ExpectIdent("JWLFNT", "Not a valid Jewel font.");
  // A version other than Version throws before any field of the font changes, and the message
  // carries both numbers.
  if (const int32_t version = reader.ReadInteger(); version != Version) throw VersionError(version);
  std::string name = reader.ReadString();
  std::string author = reader.ReadString();
  const int32_t size = reader.ReadInteger();
  const bool bold = reader.ReadBoolean();
  const bool italic = reader.ReadBoolean();
  TJWLTextMetric metric;
  metric.Height = reader.ReadInteger();
  metric.Ascent = reader.ReadInteger();
  metric.Descent = reader.ReadInteger();
  TJWLCharacterList characters;
  for (size_t n = reader.ReadCount(kCharacterRecordSize, "character"); n > 0; --n)
    characters.Add(ReadCharacter(reader));
  TJWLKerningList kernings;
  for (size_t n = reader.ReadCount(kKerningRecordSize, "kerning"); n > 0; --n) kernings.Add(ReadKerning(reader));
  // A ".png" beside the font wins over the embedded picture.
  bslTTexture* texture =
      ExternalTexture ? tex_LoadFromFile(pngName, TEX_NO_COLORKEY, TEX_DEFAULT_2D) : ReadEmbeddedTexture(reader);

  // These are assigned only after every read has succeeded. SetTexture deletes the old texture,
  // then Initialize rebuilds the glyph map and drawing data from the new table.
  FontType = ftJewel;
  Name = std::move(name);
  Author = std::move(author);
  Size = size;
  Bold = bold;
  Italic = italic;
  Metric = metric;
  Characters = std::move(characters);
  Kernings = std::move(kernings);
  SetTexture(texture);
  Initialize();
}

void TJWLFont::SaveToStream(TJWLWriter& writer) const {
  // Field order mirrors ReadJewel. Nothing follows the kernings, so the texture block ReadJewel
  // reads when no .png sits beside the file is not written.
  writer.WriteIdent("JWLFNT");
  writer.WriteInteger(Version);
  writer.WriteString(Name);
  writer.WriteString(Author);
  writer.WriteInteger(Size);
  writer.WriteBoolean(Bold);
  writer.WriteBoolean(Italic);
  writer.WriteInteger(Metric.Height);
  writer.WriteInteger(Metric.Ascent);
  writer.WriteInteger(Metric.Descent);
  writer.WriteCount(static_cast<size_t>(Characters.Count()));
  for (const TJWLCharacter& c : Characters) WriteCharacter(writer, c);
  writer.WriteCount(static_cast<size_t>(Kernings.Count()));
  for (const TJWLKerning& k : Kernings) WriteKerning(writer, k);
}

void TJWLFont::SaveToFile(const std::string& fileName) const {
  TJWLWriter writer;
  SaveToStream(writer);
  JWLSaveFile(fileName, writer.Bytes());
}

void TJWLFont::LogLoaded() const {
  char line[512];
  // The file name is right-aligned in 40 columns. Texture ID and size print as 0 when there is no
  // texture.
  std::snprintf(line, sizeof line, "Font   %40s ID : %u Width : %d Height : %d", FileName.c_str(),
                FTexture ? FTexture->ID : 0u, FTexture ? FTexture->Width : 0, FTexture ? FTexture->Height : 0);
  log_Add(line);
}
