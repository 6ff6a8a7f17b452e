// The picture's two script properties.
#include "engine/gui/jwlGuiPicture.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/script/jwlScriptProperty.h"

namespace {

// Names match through JWLSameText. Any other name gives null, which makes both property methods
// report the property as not handled.
std::string* Field(TJWLGuiPicture& picture, std::string_view name) {
  if (JWLSameText(name, "Image")) return &picture.Image;
  if (JWLSameText(name, "Pattern")) return &picture.Pattern;
  return nullptr;
}

}  // namespace

// Pushes the string only for a known name; the return value tells the script layer whether this
// picture handled the property.
bool TJWLGuiPicture::PushProperty(TJWLScriptProperty& prop) {
  std::string* field = Field(*this, prop.Name());
  if (field) prop.pushString(*field);
  return field != nullptr;
}

// After the new name is stored, the cached image is dropped. It is looked up again at once only
// when SetEngine gave an engine; otherwise the picture stays unresolved until Resolve is called.
bool TJWLGuiPicture::ReadProperty(TJWLScriptProperty& prop) {
  std::string* field = Field(*this, prop.Name());
  if (!field) return false;
  *field = prop.toString();
  Unresolve();
  if (FEngine) Resolve(*FEngine);
  return true;
}

// Only the names are copied; FEngine stays this picture's own, and the cached image, index and
// size are cleared.
TJWLGuiPicture& TJWLGuiPicture::operator=(const TJWLGuiPicture& other) {
  Image = other.Image;
  Pattern = other.Pattern;
  Unresolve();
  return *this;
}

// The image name goes into a local first because the order in which function arguments are
// evaluated is unspecified, so this fixes the order of the two reads. The assignment keeps the
// engine and leaves the picture unresolved.
void TJWLGuiPicture::ReadRecord(TJWLReader& reader) {
  std::string image = reader.ReadString();
  *this = TJWLGuiPicture(std::move(image), reader.ReadString());
}

void TJWLGuiPicture::WriteRecord(TJWLWriter& writer) const {
  writer.WriteString(Image);
  writer.WriteString(Pattern);
}

void TJWLGuiPicture::SetImage(std::string image) {
  Image = std::move(image);
  Unresolve();
}

void TJWLGuiPicture::SetPattern(std::string pattern) {
  Pattern = std::move(pattern);
  Unresolve();
}

void TJWLGuiPicture::Unresolve() {
  FImage = nullptr;
  FPatternIndex = -1;
  FWidth = FHeight = 0;
}

// An empty Image name never asks the engine and leaves the picture unresolved.
void TJWLGuiPicture::Resolve(TJWLGuiEngine& engine) {
  Unresolve();
  TJWLImage* image = Image.empty() ? nullptr : engine.SelectOrLoadImage(Image);
  if (!image) return;
  FImage = image;
  FPatternIndex = image->Patterns.IndexOf(Pattern);
  // Example: if Pattern names nothing in an image with exactly one pattern, index 0 is used. With
  // two patterns and no match, the index stays -1 and the size is the whole image's.
  if (FPatternIndex < 0 && image->Patterns.Count() == 1) FPatternIndex = 0;
  const bool inRange = FPatternIndex >= 0 && FPatternIndex < image->Patterns.Count();
  FWidth = inRange ? image->Patterns.Items(FPatternIndex).Width : image->Width;
  FHeight = inRange ? image->Patterns.Items(FPatternIndex).Height : image->Height;
}
