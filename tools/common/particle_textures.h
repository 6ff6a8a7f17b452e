// The game's particle sheets loaded as the game loads them, and the image list AdicionaParticulas finds
// them in. Header only: the tools that draw particles link the engine, the others need not.
#pragma once

#include "common/particle_sheets.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticle.h"
#include "platform/bsl_textures.h"

#include <string>

// The sheet's picture from the folder, added to the list under the sheet's name and cut into its frame grid;
// the image has no texture when the picture could not be read.
inline TJWLImage& LoadParticleSheet(TJWLImageList& images, const std::string& folder, const TParticleSheet& sheet) {
  TJWLImage& image = images.Add(sheet.Name);
  image.LoadImage(folder + "/" + std::string(sheet.Name) + ".png");
  if (image.Texture())
    tex_SetFrameSize(image.Texture(), static_cast<uint16_t>(sheet.FrameWidth),
                     static_cast<uint16_t>(sheet.FrameHeight));
  return image;
}

// Points the engine's image list for AdicionaParticulas at a tool's images while the tool runs.
class TParticleImagesScope {
 public:
  explicit TParticleImagesScope(TJWLImageList& images) : FPrevious(ParticleImages) { ParticleImages = &images; }
  ~TParticleImagesScope() { ParticleImages = FPrevious; }
  TParticleImagesScope(const TParticleImagesScope&) = delete;
  TParticleImagesScope& operator=(const TParticleImagesScope&) = delete;

 private:
  TJWLImageList* FPrevious;
};
