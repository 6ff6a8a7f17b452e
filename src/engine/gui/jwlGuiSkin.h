// The GUI skin: one texture cut into named elements with margins and colours, its ".jwlskn" file and
// the game's skin loaded from the data folder.
//
// A screen's GUI engine takes the process's one skin: keep the result of JWLLoadGameSkin alive for as
// long as any engine uses it and hand it over with TJWLGuiEngine::SetSkin(skin.get()).
#pragma once

#include "engine/graphics/jwlClasses.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "engine/graphics/jwlTypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLReader;
class TJWLWriter;
class TJWLSkin;
struct bslTTexture;
enum TJWLThemeElement : uint8_t;

constexpr int32_t JWLClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

class TJWLSkinElement {
 public:
  explicit TJWLSkinElement(TJWLSkin* owner = nullptr) : FOwner(owner) {}

  TJWLSkin* Owner() const { return FOwner; }
  std::string Name = "Unnamned";
  TColor4f Color{1, 1, 1, 1};
  TRecti Bounds;  // texture pixels
  TRecti FixedMargins, OuterMargins, ContentMargins;
  TColor4f ContentColor{1, 1, 1, 1};

  // Sizes and edges are worked out in 64 bits and clamped: a file may hold any rectangle.
  int32_t GetWidth() const { return JWLClampToInt32(int64_t{Bounds.Right} - Bounds.Left); }
  int32_t GetHeight() const { return JWLClampToInt32(int64_t{Bounds.Bottom} - Bounds.Top); }
  TVector2i GetSize() const { return {GetWidth(), GetHeight()}; }
  // The rectangle shrunk by FixedMargins.
  TRecti GetClientRect(const TRecti& rect) const;
  // Bounds divided by the texture's size (0 without a texture).
  TRectf GetTextureCoords() const;

  // 1 or 9 after Initialize (0 for empty bounds); the piece edges in texture coordinates.
  int PrimitiveCount() const { return FPrimitiveCount; }
  const float* EdgesU() const { return FEdgesU; }
  const float* EdgesV() const { return FEdgesV; }
  // Nine pieces when any side has FixedMargins + OuterMargins other than 0, else one.
  void Initialize(const bslTTexture* texture);

  // Stretched over (position, size) with the colour mix (0xFFFFFF: untinted) and alpha in 0..1.
  void Render(TVector2f position, uint32_t color, float alpha, TVector2f size) const;
  // Centred on the origin, transformed, one quad (4 vertices) per piece appended to vertices.
  void Render(TJWLVertexList& vertices, const TMatrix& transform, float alpha, TVector2f size) const;

  // One element record.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

 private:
  friend class TJWLSkinElementList;  // gives copies their new owner
  TJWLSkin* FOwner;
  int FPrimitiveCount = 0;
  float FEdgesU[4] = {};
  float FEdgesV[4] = {};
};

class TJWLSkinElementList {
 public:
  explicit TJWLSkinElementList(TJWLSkin* owner = nullptr) : FOwner(owner) {}

  TJWLSkinElement& Add();
  TJWLSkinElement& Add(const TJWLSkinElement& element);
  TJWLSkinElement& Add(const std::string& name, const TRecti& bounds);
  void Delete(size_t index);
  // -1 when the element is not in the list.
  int IndexOf(const TJWLSkinElement* element) const;
  void Clear() { FItems.clear(); }
  size_t Count() const { return FItems.size(); }
  TJWLSkinElement& operator[](size_t i) const { return *FItems[i]; }
  // Case-insensitive; null when absent.
  TJWLSkinElement* Find(std::string_view name) const;
  bool Find(std::string_view name, TJWLSkinElement*& element) const;
  TJWLSkinElement* Find(TJWLThemeElement element) const;

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TJWLSkin* FOwner;
  std::vector<std::unique_ptr<TJWLSkinElement>> FItems;
};

class TJWLSkin {
 public:
  static constexpr int32_t Version = 4;

  TJWLSkin();
  // Takes the texture.
  explicit TJWLSkin(bslTTexture* texture);
  ~TJWLSkin();
  TJWLSkin(const TJWLSkin&) = delete;
  TJWLSkin& operator=(const TJWLSkin&) = delete;

  std::string Name = "Skin";
  std::string FileName;  // where the ".png" beside the skin is looked for
  int32_t Width = 0;
  int32_t Height = 0;

  bslTTexture* Texture() const { return FTexture; }
  // Takes the texture (deleting the previous one), copies its size and initializes the elements.
  void SetTexture(bslTTexture* texture);
  TJWLSkinElementList& Elements() { return FElements; }
  const TJWLSkinElementList& Elements() const { return FElements; }

  // Throws EJWLError: "Not a valid Jewel Skin.", "Skin version missmatch [File: %d Code: %d].",
  // "Not a valid Jewel texture." and the reader's own failures. Nothing changes on failure.
  void LoadFromFile(const std::string& fileName);
  // The texture from the ".png" beside FileName when it exists, else the embedded JWLTEX block.
  void LoadFromStream(TJWLReader& reader);
  // Ident, version 4, name, size, elements; by default the texture is expected as the ".png" beside the
  // file. tsExternal also writes that ".png", tsEmbedded a JWLTEX block after the elements instead;
  // both throw EJWLError without a texture.
  void SaveToFile(const std::string& fileName, TJWLTextureStore store = tsNone) const;
  void SaveToStream(TJWLWriter& writer, bool embedTexture = false) const;

  void Initialize();
  TJWLSkinElement* FindState(std::string_view name) const { return FElements.Find(name); }
  TJWLSkinElement* FindState(std::string_view name, TJWLSkinElement* fallback) const;
  // Index of the first element whose Bounds contain the point, or -1.
  int ElementAt(int32_t x, int32_t y) const;

 private:
  // The texture's pixels as PNG.
  std::vector<uint8_t> EncodeTexture() const;

  bslTTexture* FTexture = nullptr;
  TJWLSkinElementList FElements{this};
};

// The game's skin: dataFolder + "gui/Skin.jwlskn", else "gui/skin.jwlskn"; an empty skin when neither
// exists or the file is corrupt (logged with its name).
std::unique_ptr<TJWLSkin> JWLLoadGameSkin(const std::string& dataFolder);
