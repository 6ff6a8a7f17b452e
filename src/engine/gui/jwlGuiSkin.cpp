// The element list, the skin file (ident, version, elements, texture beside or embedded) and the
// game's skin.
#include "engine/gui/jwlGuiSkin.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiSkinFactory.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"

namespace {

// The smallest element record: an empty tagged string (ident, size, length) and 24 four-byte numbers.
constexpr size_t kMinElementRecord = 6 + 1 + 2 + 24 * 4;

}  // namespace

// [SECTION] Element list

TJWLSkinElement& TJWLSkinElementList::Add() {
  // Elements are held by unique_ptr, so references returned here stay valid when the vector grows.
  return *FItems.emplace_back(std::make_unique<TJWLSkinElement>(FOwner));
}

// The copy is given this list's owner in place of the source's. It keeps the source's computed
// pieces until Initialize runs again.
TJWLSkinElement& TJWLSkinElementList::Add(const TJWLSkinElement& element) {
  TJWLSkinElement& added = *FItems.emplace_back(std::make_unique<TJWLSkinElement>(element));
  added.FOwner = FOwner;
  return added;
}

// Margins stay zero, and no pieces exist until Initialize runs.
TJWLSkinElement& TJWLSkinElementList::Add(const std::string& name, const TRecti& bounds) {
  TJWLSkinElement& added = Add();
  added.Name = name;
  added.Bounds = bounds;
  return added;
}

// An index past the end is ignored.
void TJWLSkinElementList::Delete(size_t index) {
  if (index < FItems.size()) FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index));
}

// Elements are compared by address, not by name.
int TJWLSkinElementList::IndexOf(const TJWLSkinElement* element) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == element) return static_cast<int>(i);
  return -1;
}

// When several names match, the first in list order wins.
TJWLSkinElement* TJWLSkinElementList::Find(std::string_view name) const {
  for (const auto& item : FItems)
    if (JWLSameText(item->Name, name)) return item.get();
  return nullptr;
}

bool TJWLSkinElementList::Find(std::string_view name, TJWLSkinElement*& element) const {
  element = Find(name);
  return element != nullptr;
}

// GetElementName throws for a value outside the element table.
TJWLSkinElement* TJWLSkinElementList::Find(TJWLThemeElement element) const {
  return Find(TJWLSkinFactory::GetElementName(element));
}

// [SECTION] Skin

TJWLSkin::TJWLSkin() = default;

TJWLSkin::TJWLSkin(bslTTexture* texture) { SetTexture(texture); }

TJWLSkin::~TJWLSkin() { tex_Del(FTexture); }

// The old texture is deleted only when it differs, so setting the current texture again does not
// free it. Width and Height are then overwritten with the texture's size, or with 0 when there is
// no texture.
void TJWLSkin::SetTexture(bslTTexture* texture) {
  if (texture != FTexture) tex_Del(FTexture);
  FTexture = texture;
  Width = texture ? texture->Width : 0;
  Height = texture ? texture->Height : 0;
  Initialize();
}

void TJWLSkin::Initialize() {
  for (const auto& element : FElements) element->Initialize(FTexture);
}

TJWLSkinElement* TJWLSkin::FindState(std::string_view name, TJWLSkinElement* fallback) const {
  TJWLSkinElement* element = FElements.Find(name);
  return element ? element : fallback;
}

// The edges are half-open: Right and Bottom are excluded. The first matching element in list order
// wins.
int TJWLSkin::ElementAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < FElements.Count(); ++i) {
    const TRecti& b = FElements[i].Bounds;
    if (x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom) return static_cast<int>(i);
  }
  return -1;
}

// FileName is set before loading because LoadFromStream looks for the ".png" beside it. It is
// restored if loading throws. A failed JWLLoadFile throws before FileName changes.
void TJWLSkin::LoadFromFile(const std::string& fileName) {
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  const std::string previous = FileName;
  FileName = fileName;
  TJWLReader reader(bytes);
  try {
    LoadFromStream(reader);
  } catch (...) {
    FileName = previous;
    throw;
  }
}

// Everything is read into locals and committed only at the end, so a throw while reading leaves
// the skin's name and elements as they were.
void TJWLSkin::LoadFromStream(TJWLReader& reader) {
  reader.ExpectIdent("JWLSKIN", "Not a valid Jewel Skin.");
  if (const int32_t version = reader.ReadInteger(); version != Version) throw JWLVersionError("Skin", version, Version);
  std::string name = reader.ReadString();
  reader.ReadInteger();  // width and height: the texture's size replaces them
  reader.ReadInteger();
  // The element count is read together with the smallest size one element record can have.
  const size_t count = reader.ReadCount(kMinElementRecord, "skin element");
  TJWLSkinElementList elements(this);
  for (size_t i = 0; i < count; ++i) elements.Add().LoadFromStream(reader);

  // A ".png" beside the file wins; any embedded block after the elements is then left unread. A
  // skin with an empty FileName always reads the embedded block.
  const std::string pngName = JWLChangeFileExt(FileName, ".png");
  bslTTexture* texture = nullptr;
  if (!FileName.empty() && file_Exists(pngName)) {
    texture = tex_LoadFromFile(pngName, TEX_NO_COLORKEY, TEX_DEFAULT_2D);
  } else {
    TJWLTextureBlock block;
    block.LoadFromStream(reader, "");
    texture = tex_LoadFromMemory(block.Data.data(), block.Data.size(), "PNG", TEX_NO_COLORKEY, TEX_DEFAULT_2D);
  }
  // The elements are committed before SetTexture, so Initialize cuts the new elements against the
  // new texture.
  Name = std::move(name);
  FElements = std::move(elements);
  SetTexture(texture);
}

void TJWLSkin::SaveToStream(TJWLWriter& writer, bool embedTexture) const {
  writer.WriteIdent("JWLSKIN");
  writer.WriteInteger(Version);
  writer.WriteString(Name);
  // Width and Height are written from the fields, but LoadFromStream skips them.
  writer.WriteInteger(Width);
  writer.WriteInteger(Height);
  writer.WriteCount(FElements.Count());
  for (const auto& element : FElements) element->SaveToStream(writer);
  if (!embedTexture) return;
  const std::vector<uint8_t> png = EncodeTexture();
  TJWLTextureBlock::ForPng(Name, Width, Height, png).SaveToStream(writer);
}

// With tsExternal, EncodeTexture throws before either file is written. With tsNone, neither a
// ".png" nor a block is written.
void TJWLSkin::SaveToFile(const std::string& fileName, TJWLTextureStore store) const {
  TJWLWriter writer;
  SaveToStream(writer, store == tsEmbedded);
  if (store == tsExternal) JWLSaveFile(JWLChangeFileExt(fileName, ".png"), EncodeTexture());
  JWLSaveFile(fileName, writer.Bytes());
}

std::vector<uint8_t> TJWLSkin::EncodeTexture() const {
  if (!FTexture || FTexture->Width == 0 || FTexture->Height == 0)
    throw EJWLError("Skin " + Name + " has no picture to save");
  return JWLEncodePng(FTexture->Width, FTexture->Height, tex_GetData(FTexture));
}

// [SECTION] The game's skin

std::unique_ptr<TJWLSkin> JWLLoadGameSkin(const std::string& dataFolder) {
  // The first name that exists decides the result. If it fails to load, the other name is not
  // tried, and a fresh empty skin is returned. Exceptions other than EJWLError pass through to the
  // caller.
  auto skin = std::make_unique<TJWLSkin>();
  for (const char* name : {"gui/Skin.jwlskn", "gui/skin.jwlskn"}) {
    const std::string fileName = dataFolder + name;
    if (!file_Exists(fileName)) continue;
    try {
      skin->LoadFromFile(fileName);
    } catch (const EJWLError& e) {
      log_Add("Skin " + fileName + " not loaded: " + e.what());
      return std::make_unique<TJWLSkin>();
    }
    return skin;
  }
  return skin;
}
