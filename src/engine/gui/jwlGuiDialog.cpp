// The dialog: its class entry, the modal stack while shown, and the overlay it draws under itself.
#include "engine/gui/jwlGuiDialog.h"

#include "engine/gui/jwlGuiEngine.h"
#include "platform/bsl_render2d.h"

namespace {

using C = TJWLDialog;
constexpr uint8_t kStored = pfStored | pfDebug;
// The fixed alpha of the overlay's black fill.
constexpr uint8_t kOverlayAlpha = 128;

const TJWLPropertyInfo kProperties[] = {
    {"OverlayEnabled", ptBoolean, &JWLGetter<C, &C::OverlayEnabled>, &JWLSetter<C, &C::SetOverlayEnabled>, true, {},
     {}, {}, kStored},
    {"OverlayColor", ptColor, &JWLGetter<C, &C::OverlayColor>, &JWLSetter<C, &C::SetOverlayColor>,
     int64_t{0x80000000}, {}, {}, {}, kStored},
};

}  // namespace

const TJWLControlClass TJWLDialog::Class = {"TJWLDialog", &TJWLWindow::Class, &JWLCreateControl<C>, kProperties};

// The overlay is drawn first, so the skin and the children appear above the darkened screen.
void TJWLDialog::Render() {
  RenderOverlay();
  RenderSkin();
  TJWLContainer::Render();
}

void TJWLDialog::RenderOverlay() {
  if (!FOverlayEnabled) return;
  const TJWLGuiProject& project = Engine().Project();
  // Fills the whole project area from (0, 0).
  pr2d_Rect(0, 0, static_cast<float>(project.Width()), static_cast<float>(project.Height()), 0x000000, kOverlayAlpha,
            PR2D_FILL | FX_BLEND);
}

// Modal state follows visibility: it is switched on after showing and off after hiding.
void TJWLDialog::Show() {
  TJWLWindow::Show();
  Engine().SetModal(*this, true);
}

void TJWLDialog::Hide() {
  TJWLWindow::Hide();
  Engine().SetModal(*this, false);
}
