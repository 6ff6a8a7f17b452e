// TJWLImage basics: name and texture ownership, sizes and pattern rectangles.
#include "engine/graphics/jwlImage.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_textures.h"

// The image takes ownership of the texture and frees it in its destructor.
TJWLImage::TJWLImage(bslTTexture* texture) : FTexture(texture) { SetName("Image"); }

TJWLImage::~TJWLImage() { tex_Del(FTexture); }

void TJWLImage::SetName(std::string_view name) {
  // Name and hash both come from the lower-case form, so lookups by name and by hash see the same
  // string.
  FName = JWLLowerCase(name);
  FHashValue = JWLNameHash(FName);
}

void TJWLImage::SetTexture(bslTTexture* texture) {
  // Passing the current texture keeps it; any other pointer frees the old one first, and a null
  // texture leaves the size at 0 x 0.
  if (texture != FTexture) tex_Del(FTexture);
  FTexture = texture;
  Width = texture ? texture->Width : 0;
  Height = texture ? texture->Height : 0;
}

void TJWLImage::AdjustSizeFromTexture() {
  if (!FTexture) return;
  Width = FTexture->Width;
  Height = FTexture->Height;
  // Only a single pattern is widened to the whole picture; atlases with several patterns keep
  // their rectangles.
  if (Patterns.Count() == 1) {
    Patterns.Ref(0).Width = Width;
    Patterns.Ref(0).Height = Height;
  }
}

bslTRect TJWLImage::PatternRect(int index) {
  // A plain picture loaded through the queue got its size only after its pattern was made.
  if (Patterns.Count() == 1 && Patterns.Ref(0).Width == 0 && FTexture) {
    Patterns.Ref(0).Width = FTexture->Width;
    Patterns.Ref(0).Height = FTexture->Height;
  }
  // The pattern is copied, so PatternRect does not change the current Pattern.
  const TJWLPattern pattern = Patterns.Items(index);
  return {static_cast<float>(pattern.X), static_cast<float>(pattern.Y), static_cast<float>(pattern.Width),
          static_cast<float>(pattern.Height)};
}

std::optional<bslTRect> TJWLImage::PatternRect(std::string_view name) {
  const int index = Patterns.IndexOf(name);
  // Unknown names give no rectangle instead of falling back to a pattern.
  if (index < 0) return std::nullopt;
  return PatternRect(index);
}

bslTRect TJWLImage::ImageRect() const { return {0, 0, static_cast<float>(Width), static_cast<float>(Height)}; }

bslTRect TJWLImage::CurrentSource() const {
  // Without patterns the whole texture is the source, or an empty rectangle when there is no
  // texture.
  if (Patterns.Count() == 0)
    return {0, 0, static_cast<float>(FTexture ? FTexture->Width : 0), static_cast<float>(FTexture ? FTexture->Height : 0)};
  return {static_cast<float>(Pattern.X), static_cast<float>(Pattern.Y), static_cast<float>(Pattern.Width),
          static_cast<float>(Pattern.Height)};
}
