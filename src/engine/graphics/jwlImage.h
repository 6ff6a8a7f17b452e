// TJWLImage: one platform texture with named patterns and tags, loaded from atlases, Sparrow XML or
// plain pictures, and drawn through the platform's sprite calls.
#pragma once

#include "engine/graphics/jwlPattern.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "engine/graphics/jwlTypes.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TDrawEffect : uint8_t { dfNormal = 0, dfADD = 1, dfWhite = 2 };

class TJWLImage {
 public:
  static constexpr int32_t Version = 6;

  TJWLImage() = default;
  // Named "Image"; takes the texture.
  explicit TJWLImage(bslTTexture* texture);
  ~TJWLImage();
  TJWLImage(const TJWLImage&) = delete;
  TJWLImage& operator=(const TJWLImage&) = delete;

  int32_t Width = 0;
  int32_t Height = 0;
  TJWLPatternList Patterns;
  TJWLTagList Tags{Patterns};
  TJWLPattern Pattern;  // the current pattern: a copy of the one the last pattern-selecting draw used
  bool Batching = false;
  std::string FileName;
  bool ExternalTexture = false;

  // Always lower-case.
  const std::string& Name() const { return FName; }
  void SetName(std::string_view name);
  uint32_t HashValue() const { return FHashValue; }
  bslTTexture* Texture() const { return FTexture; }
  // Takes the texture (deleting the previous one) and copies its size.
  void SetTexture(bslTTexture* texture);
  // Size from the texture once a queued load has filled it; a lone pattern takes the whole picture.
  void AdjustSizeFromTexture();

  // [SECTION] Loading and saving (jwlImageFile.cpp, jwlImageSparrow.cpp)

  // Any supported file: ".jwlimg" atlas, picture with a Sparrow ".xml" beside it, or a plain picture.
  void LoadImage(const std::string& fileName);
  void LoadFromFile(const std::string& fileName);
  // The atlas; its texture from the ".png" beside FileName when ExternalTexture is set, else embedded.
  void LoadFromStream(TJWLReader& reader);
  void SaveToFile(const std::string& fileName, TJWLTextureStore store = tsNone) const;
  // With embedTexture, a JWLTEX block with the texture's pixels as PNG follows the tables.
  void SaveToStream(TJWLWriter& writer, bool embedTexture = false) const;
  void LoadSparrowFromFile(const std::string& fileName);

  // [SECTION] Drawing (jwlImageDraw.cpp)

  // With doCenter false the quad is shifted up and left by half its scaled size.
  void Draw(float x, float y, int patternIndex, float scale = 1, float angle = 0, int alpha = 255,
            uint32_t color = 0xFFFFFF, bool doCenter = true, TDrawEffect effect = dfNormal, uint32_t fx = FX_BLEND,
            float scaleX = 1, float scaleY = 1);
  // With doCenter true (x, y) is the centre of the quad; draws even with alpha <= 0.
  void Draw(float x, float y, std::string_view patternName, float scale = 1, float angle = 0, int alpha = 255,
            uint32_t color = 0xFFFFFF, bool doCenter = false, TDrawEffect effect = dfNormal);
  // Stretches the pattern over rect (centred on its top-left corner with doCenter).
  void StrechDraw(const TRectf& rect, const TColor4f& color, bool keepAspect, int patternIndex, float angle,
                  bool doCenter);
  // The area (relative to the pattern) drawn unscaled at (x, y).
  void DrawArea(int x, int y, const TRecti& area, int patternIndex, uint32_t color, uint8_t alpha);

  // (X, Y, W, H) of the pattern (pattern 0 when out of range).
  bslTRect PatternRect(int index);
  std::optional<bslTRect> PatternRect(std::string_view name);
  bslTRect ImageRect() const;

 private:
  // The source rectangle of the current pattern, or the whole texture when there are no patterns.
  bslTRect CurrentSource() const;
  void ReadAtlas(TJWLReader& reader, const std::string& sourceName, const std::string& pngName);
  // The texture's pixels as PNG.
  std::vector<uint8_t> EncodeTexture() const;
  void LogTexture(const std::string& fileName) const;

  std::string FName;
  uint32_t FHashValue = 0;
  bslTTexture* FTexture = nullptr;
};

// Draws by index with a float colour and alpha.
void DrawCompleto(TJWLImage& image, int patternIndex, float x, float y, const TColor4f& color, float angle,
                  float scale, bool doCenter, TDrawEffect effect);
// An unknown name draws pattern 0.
void DrawCompleto(TJWLImage& image, std::string_view patternName, float x, float y, const TColor4f& color,
                  float angle, float scale, bool doCenter, TDrawEffect effect);
// The pattern stretched into the rectangle, unrotated (angle is not applied).
void TextureStretch(TJWLImage& image, int patternIndex, int left, int top, int width, int height, float angle,
                    float alpha);
// The left cutWidth pixels of the pattern, unstretched horizontally (bars that fill from the left).
void TextureStretchCut(TJWLImage& image, int patternIndex, int left, int top, int width, int height, int cutWidth,
                       float angle, float alpha);
