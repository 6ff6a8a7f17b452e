// The picture control: its class entry and its drawing.
#include "engine/gui/jwlGuiPictureControl.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiPictureProperties.h"

#include <cmath>

namespace {

using C = TJWLPicture;

// The picture piece is joined with no prefix, so the properties are "ImageName", "PatternName" and
// the script object "Image".
const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties({JWLPictureProperties<C, &C::Icon>()});

}  // namespace

const TJWLControlClass TJWLPicture::Class = {"TJWLPicture", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

// Giving the icon the engine lets script writes resolve it at once.
TJWLPicture::TJWLPicture(TJWLGuiEngine& engine) : TJWLControl(engine) { FIcon->SetEngine(&engine); }

void TJWLPicture::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  FIcon->SetEngine(&engine);
  FIcon->SetImage(FIcon->Image);  // resolved again through the new engine's images
}

// A missing image is resolved here and nothing is drawn this frame. If no image is found, the
// lookup runs again on every draw.
void TJWLPicture::Render() {
  TJWLImage* image = FIcon->ResolvedImage();
  if (!image) {
    FIcon->Resolve(Engine());
    return;
  }
  const TRectf client = GetClientRect();
  // The final alpha (0 to 1) is scaled to 0 to 255 and rounded, e.g. 0.5 gives 128.
  image->Draw(client.Left, client.Top, FIcon->PatternIndex(), 1, 0,
              static_cast<int>(std::lround(GetFinalAlpha() * 255)));
}
