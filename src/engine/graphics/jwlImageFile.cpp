// Loading images from any supported file and the ".jwlimg" atlas format, read and write.
#include "engine/graphics/jwlImage.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlText.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"

#include <cstdio>

void TJWLImage::LogTexture(const std::string& fileName) const {
  // snprintf shortens the line to fit the 512-byte buffer instead of overrunning it.
  char line[512];
  std::snprintf(line, sizeof line, "Texture %40s ID : %u Width : %d Height : %d", fileName.c_str(),
                FTexture ? FTexture->ID : 0u, Width, Height);
  log_Add(line);
}

void TJWLImage::LoadImage(const std::string& fileName) {
  // FileName keeps the name as given; only the opening goes through JWLOpenName.
  FileName = fileName;
  const std::string openName = JWLOpenName(fileName);
  // Patterns and tags are cleared first, so each kind of file starts from an empty list.
  Patterns.Clear();
  Tags.Clear();
  // The extension is compared in lower case, so ".JWLIMG" is an atlas too.
  if (JWLLowerCase(JWLExtractFileExt(openName)) == ".jwlimg") {
    LoadFromFile(openName);
  } else if (file_Exists(JWLChangeFileExt(openName, ".xml"))) {
    LoadSparrowFromFile(fileName);
  } else {
    SetTexture(tex_LoadFromFile(openName, TEX_NO_COLORKEY, TEX_DEFAULT_2D));
    // If a queued load has not filled the texture yet, this pattern is 0 x 0 until PatternRect or
    // AdjustSizeFromTexture sets it.
    Patterns.Add(JWLFileTitle(fileName), 0, 0, Width, Height);
    LogTexture(fileName);
  }
  // The file title replaces any name read from an atlas.
  SetName(JWLFileTitle(fileName));
}

void TJWLImage::LoadFromFile(const std::string& fileName) {
  const std::string pngName = JWLChangeFileExt(fileName, ".png");
  // Whether a ".png" sits beside the atlas decides where ReadAtlas takes the picture from.
  ExternalTexture = file_Exists(pngName);
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  ReadAtlas(reader, fileName, pngName);
  LogTexture(fileName);
}

void TJWLImage::LoadFromStream(TJWLReader& reader) {
  ReadAtlas(reader, FileName, JWLChangeFileExt(FileName, ".png"));
}

void TJWLImage::ReadAtlas(TJWLReader& reader, const std::string& sourceName, const std::string& pngName) {
  // The reads must follow SaveToStream's order: ident, version, name, width, height, patterns,
  // tags, then the texture block when embedded.
  reader.ExpectIdent("JWLIMG", "Not a valid Jewel image. " + sourceName);
  // Only the exact current version loads; older and newer files throw.
  if (const int32_t version = reader.ReadInteger(); version != Version)
    throw JWLVersionError("Image", version, Version);
  const std::string name = reader.ReadString();
  const int32_t width = reader.ReadInteger();
  const int32_t height = reader.ReadInteger();
  Patterns.LoadFromStream(reader);
  Tags.LoadFromStream(reader);
  // A ".png" beside the atlas wins over the embedded picture.
  bslTTexture* texture = nullptr;
  // With an external picture the embedded block is not read, so the reader stops after the tags.
  if (ExternalTexture) {
    texture = tex_LoadFromFile(pngName, TEX_NO_COLORKEY, TEX_DEFAULT_2D);
  } else {
    TJWLTextureBlock block;
    block.LoadFromStream(reader, sourceName);
    texture = tex_LoadFromMemory(block.Data.data(), block.Data.size(), "PNG", TEX_NO_COLORKEY, TEX_DEFAULT_2D);
  }
  SetName(name);
  SetTexture(texture);
  if (Width == 0 && Height == 0) {  // still being decoded by the resource queue
    Width = width;
    Height = height;
  }
}

void TJWLImage::SaveToStream(TJWLWriter& writer, bool embedTexture) const {
  writer.WriteIdent("JWLIMG");
  writer.WriteInteger(Version);
  writer.WriteString(FName);
  writer.WriteInteger(Width);
  writer.WriteInteger(Height);
  Patterns.SaveToStream(writer);
  Tags.SaveToStream(writer);
  // Without embedding, the file ends after the tags, and loading it needs a ".png" beside it.
  if (!embedTexture) return;
  const std::vector<uint8_t> png = EncodeTexture();
  TJWLTextureBlock::ForPng(FName, Width, Height, png).SaveToStream(writer);
}

void TJWLImage::SaveToFile(const std::string& fileName, TJWLTextureStore store) const {
  TJWLWriter writer;
  // tsEmbedded puts the picture in the atlas, tsExternal writes it beside as ".png" before the
  // atlas, tsNone stores no picture.
  SaveToStream(writer, store == tsEmbedded);
  if (store == tsExternal) JWLSaveFile(JWLChangeFileExt(fileName, ".png"), EncodeTexture());
  JWLSaveFile(fileName, writer.Bytes());
}

std::vector<uint8_t> TJWLImage::EncodeTexture() const {
  // Throws instead of encoding when there is no texture or it has no size.
  if (!FTexture || FTexture->Width == 0 || FTexture->Height == 0)
    throw EJWLError("Image " + FName + " has no picture to save");
  return JWLEncodePng(FTexture->Width, FTexture->Height, tex_GetData(FTexture));
}
