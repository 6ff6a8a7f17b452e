// Owned pictures of the extended controls.
#include "engine/gui_ex/jwlGuiExPicture.h"

// The picture is tied to the engine before anyone can set its image.
std::unique_ptr<TJWLGuiPicture> JWLMakePicture(TJWLGuiEngine& engine) {
  auto picture = std::make_unique<TJWLGuiPicture>();
  picture->SetEngine(&engine);
  return picture;
}

TJWLImage* JWLResolvedImage(TJWLGuiPicture& picture, TJWLGuiEngine& engine) {
  // Resolves at most while unresolved and named; an empty name gives null.
  if (!picture.ResolvedImage() && !picture.Image.empty()) picture.Resolve(engine);
  return picture.ResolvedImage();
}
