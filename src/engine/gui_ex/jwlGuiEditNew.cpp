// The image edit: its class entry and its background.
#include "engine/gui_ex/jwlGuiEditNew.h"

#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui/jwlGuiPictureProperties.h"

namespace {

using C = TJWLEditNew;

// PatternName is stored with the default "edit.", the same prefix the field starts with, so an
// edit whose prefix was never changed stores the default value.
const TJWLPropertyInfo kOwn[] = {
    {"PatternName", ptString, &JWLGetter<C, &C::PatternName>, &JWLSetter<C, &C::SetPatternName>,
     std::string("edit."), {}, {}, {}, pfStored | pfDebug},
};

// The picture's own properties, named under "Image", come before PatternName in the joined list.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({JWLPictureProperties<C, &C::Image>("Image"), kOwn});

}  // namespace

const TJWLControlClass TJWLEditNew::Class = {"TJWLEditNew", &TJWLEdit::Class, &JWLCreateControl<C>, kProperties};

void TJWLEditNew::Render() {
  // The pattern is the prefix plus the state: with the default prefix that is "edit.normal" or
  // "edit.disabled". It is drawn before TJWLEdit::Render, so the edit's own drawing lies over it.
  JWLDrawPattern(JWLResolvedImage(FImage, Engine()), FPatternName + (Enabled() ? "normal" : "disabled"),
                 GetClientRect(), GetFinalAlpha());
  TJWLEdit::Render();
}
