// The game's particle sheets loaded as the game loads them, into the image list a particle manager
// takes its textures from. Header only: the tools that draw particles link the engine, the others need not.
#pragma once

#include "common/particle_sheets.h"

#include "engine/graphics/jwlImageList.h"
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
