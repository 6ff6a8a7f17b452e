// The list box drawn from its image: its class entry and its two patterns.
#include "engine/gui_ex/jwlGuiListBoxNew.h"

#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui/jwlGuiPictureProperties.h"

namespace {

using C = TJWLListBoxNew;
// The trailing value of the TextAlignment entry below.
constexpr uint32_t kTextAlignmentVersion = 70;

const TJWLPropertyInfo kOwn[] = {
    {"TextAlignment", ptByte, &JWLGetter<C, &C::TextAlignment>, &JWLSetter<C, &C::SetTextAlignment>, int64_t{0}, {},
     {}, {}, pfStored | pfDebug, kTextAlignmentVersion},
};

// The picture properties of Image come first, followed by TextAlignment, and the table keeps that
// order.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({JWLPictureProperties<C, &C::Image>(), kOwn});

}  // namespace

const TJWLControlClass TJWLListBoxNew::Class = {"TJWLListBoxNew", &TJWLListBox::Class, &JWLCreateControl<C>,
                                                kProperties};

void TJWLListBoxNew::RenderBackground(const TRectf& client, float alpha) {
  // The image is resolved on every draw, so a picture changed at run time shows in the next frame.
  JWLDrawPattern(JWLResolvedImage(FImage, Engine()), "listbox.normal", client, alpha);
}

void TJWLListBoxNew::RenderSelection(const TRectf& row, float alpha) {
  // Each selected row gets its own pattern drawn over the row's rectangle.
  JWLDrawPattern(JWLResolvedImage(FImage, Engine()), "listbox.selected", row, alpha);
}
