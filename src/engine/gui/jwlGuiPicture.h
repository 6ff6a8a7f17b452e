// TJWLGuiPicture: an image reference by image and pattern name, scriptable as "Image" and "Pattern".
#pragma once

#include "engine/script/jwlScriptable.h"

#include <cstdint>
#include <string>

class TJWLGuiEngine;
class TJWLImage;
class TJWLReader;
class TJWLWriter;

class TJWLGuiPicture : public TJWLScriptable {
 public:
  TJWLGuiPicture() = default;
  TJWLGuiPicture(std::string image, std::string pattern) : Image(std::move(image)), Pattern(std::move(pattern)) {}
  // Copies are unresolved, and an assigned picture keeps its own engine.
  TJWLGuiPicture(const TJWLGuiPicture& other) : TJWLScriptable(), Image(other.Image), Pattern(other.Pattern) {}
  TJWLGuiPicture& operator=(const TJWLGuiPicture& other);

  std::string Image;
  std::string Pattern;
  // Store the name and leave the picture unresolved until it is drawn or resolved.
  void SetImage(std::string image);
  void SetPattern(std::string pattern);

  // Finds the image through the engine (which loads it when its load list asks) and the pattern in it:
  // the named one, else the only one. Scripts' writes resolve with the engine given here.
  void Resolve(TJWLGuiEngine& engine);
  void SetEngine(TJWLGuiEngine* engine) { FEngine = engine; }
  // Null until Resolve found the image; the engine's image list keeps it alive.
  TJWLImage* ResolvedImage() const { return FImage; }
  // -1 when unresolved or not found.
  int PatternIndex() const { return FPatternIndex; }
  // The pattern's size, the whole image's when the index is out of range, 0 without image.
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }

  // The record: image name, then pattern name. Reading leaves it unresolved.
  void ReadRecord(TJWLReader& reader);
  void WriteRecord(TJWLWriter& writer) const;

  bool PushProperty(TJWLScriptProperty& prop) override;
  bool ReadProperty(TJWLScriptProperty& prop) override;
  bool operator==(const TJWLGuiPicture& other) const { return Image == other.Image && Pattern == other.Pattern; }

 private:
  void Unresolve();

  TJWLGuiEngine* FEngine = nullptr;
  TJWLImage* FImage = nullptr;
  int FPatternIndex = -1;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
};
