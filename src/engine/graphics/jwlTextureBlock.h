// The JWLTEX texture block that atlases embed: header, texture settings and the compressed picture.
#pragma once

#include "engine/graphics/jwlStream.h"

#include <cstdint>
#include <span>
#include <string>

enum TJWLTextureWrap : uint8_t { twRepeat = 0, twClamp = 1 };
enum TJWLTextureFilter : uint8_t {
  tfNearest = 0,
  tfLinear = 1,
  tfNearestMipmapNearest = 2,
  tfLinearMipmapNearest = 3,
  tfNearestMipmapLinear = 4,
  tfLinearMipmapLinear = 5
};
// Where a file's SaveToFile puts the picture: nowhere (the file's own tables only), in a JWLTEX block,
// or in a ".png" beside the file.
enum TJWLTextureStore : uint8_t { tsNone, tsEmbedded, tsExternal };

enum TJWLPixelFormat : uint8_t { pfNone = 0, pfAlpha = 1, pfLuminance = 2, pfRGB = 3, pfRGBA = 4 };

// Stream form: five bytes Mipmaps, WrapS, WrapT, FilterMin, FilterMag.
struct TJWLTextureSettings {
  bool Mipmaps = false;
  uint8_t WrapS = twRepeat;
  uint8_t WrapT = twRepeat;
  uint8_t FilterMin = tfLinearMipmapLinear;
  uint8_t FilterMag = tfLinear;

  void LoadDefaults();
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
};

struct TJWLTextureBlock {
  static constexpr int32_t Version = 1;

  std::string Name;
  int32_t Width = 0;
  int32_t Height = 0;
  uint8_t Format = pfRGBA;
  int32_t Size = 0;  // bytes of the raw pixels
  TJWLTextureSettings Settings;
  std::string Codec;  // extension of the codec Data was compressed with; the loader ignores it
  std::span<const uint8_t> Data;  // the rest of the stream, not owned

  // An RGBA picture compressed as PNG, with the default texture settings.
  static TJWLTextureBlock ForPng(std::string name, int32_t width, int32_t height, std::span<const uint8_t> png);

  // A wrong ident throws "Not a valid Jewel texture." + sourceName; the version is not checked.
  void LoadFromStream(TJWLReader& reader, const std::string& sourceName);
  void SaveToStream(TJWLWriter& writer) const;
};
