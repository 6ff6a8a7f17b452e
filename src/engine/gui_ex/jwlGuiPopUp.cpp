// The pop-up panel: its class entry and drawing.
#include "engine/gui_ex/jwlGuiPopUp.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui/jwlGuiPictureProperties.h"
#include "platform/bsl_render2d.h"

#include <cmath>

namespace {

using C = TJWLPopUp;

// A stored boolean that defaults to false.
const TJWLPropertyInfo kOwn[] = {
    {"EscureceFundo", ptBoolean, &JWLGetter<C, &C::EscureceFundo>, &JWLSetter<C, &C::SetEscureceFundo>, false, {},
     {}, {}, pfStored | pfDebug},
};

const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({JWLPictureProperties<C, &C::Icon>(), kOwn});

}  // namespace

const TJWLControlClass TJWLPopUp::Class = {"TJWLPopUp", &TJWLContainer::Class, &JWLCreateControl<C>, kProperties};

// Drawing order: the darkened screen, then the icon, then the children from TJWLContainer::Render
// on top.
void TJWLPopUp::Render() {
  const float alpha = GetFinalAlpha();
  if (FEscureceFundo) {
    const TJWLGuiProject& project = Engine().Project();
    // The whole project area is covered, not only the panel. Its alpha is DarkenAlpha scaled by
    // the panel's alpha: 150 × 0.5 gives 75.
    pr2d_Rect(0, 0, static_cast<float>(project.Width()), static_cast<float>(project.Height()), 0x000000,
              static_cast<uint8_t>(std::lround(DarkenAlpha * alpha)), PR2D_FILL | FX_BLEND);
  }
  if (TJWLImage* icon = JWLResolvedImage(FIcon, Engine())) {
    const TRectf client = GetClientRect();
    // The icon is drawn at the client rectangle's top-left corner, and a negative pattern index is
    // raised to 0.
    icon->Draw(client.Left, client.Top, std::max(FIcon.PatternIndex(), 0), 1, 0,
               static_cast<int>(std::lround(alpha * 255)), 0xFFFFFF, false);
  }
  TJWLContainer::Render();
}
