// The check box: its class entry, drawing and click.
#include "engine/gui/jwlGuiCheckbox.h"

#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiSkin.h"

namespace {

using C = TJWLCheckbox;
constexpr uint8_t kStored = pfStored | pfDebug;

// Caption and Checked are both stored and scriptable; OnChange is stored only.
const TJWLPropertyInfo kOwn[] = {
    {"Caption", ptString, &JWLGetter<C, &C::Caption>, &JWLSetter<C, &C::SetCaption>, std::string(), {}, {}, {},
     pfStored | pfScriptable | pfDebug},
    {"OnChange", ptString, &JWLGetter<C, &C::OnChange>, &JWLSetter<C, &C::SetOnChange>, std::string(), {}, {}, {},
     kStored},
    {"Checked", ptBoolean, &JWLGetter<C, &C::Checked>, &JWLSetter<C, &C::SetChecked>, false, {}, {}, {},
     pfStored | pfScriptable | pfDebug},
};

// Record order is the own three entries, then the font and skin pieces.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kOwn, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>()});

}  // namespace

const TJWLControlClass TJWLCheckbox::Class = {"TJWLCheckbox", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

TJWLCheckbox::TJWLCheckbox(TJWLGuiEngine& engine) : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  SetWidth(128);
  SetHeight(16);
}

void TJWLCheckbox::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  FFont->FindAgain();
}

// There is no pressed look. Checked outranks hover, so a ticked box shows Checked under the mouse,
// and disabled outranks both.
const TJWLSkinElement* TJWLCheckbox::StateElement() const {
  if (!Enabled()) return FSkin.Disabled;
  if (FChecked) return FSkin.Checked;
  if (HasState(csHover)) return FSkin.Hover;
  return FSkin.Normal;
}

void TJWLCheckbox::Render() {
  const float alpha = GetFinalAlpha();
  const TRectf client = GetClientRect();
  // The element is a square as wide as the control is high, at the left edge. For example, a
  // 128x16 box draws a 16x16 square, and the text rect runs from Left+16 to Right.
  const float side = Height();
  if (const TJWLSkinElement* element = StateElement())
    element->Render({client.Left, client.Top}, 0xFFFFFF, alpha, {side, side});
  const TRectf text = Rectf(client.Left + side, client.Top, client.Right, client.Top + side);
  FFont->TextOut(text, CaptionLocalized(), taLeft, alpha, 1.0f);
}

void TJWLCheckbox::mousePressed(const TJWLMouseEvent& event) {
  FClick.Pressed(*this);
  TJWLControl::mousePressed(event);
}

void TJWLCheckbox::mouseReleased(const TJWLMouseEvent& event) {
  // Unlike the button, the base release handler runs first and the click test after it.
  TJWLControl::mouseReleased(event);
  if (FClick.Released(*this, event)) Clicked();
}

void TJWLCheckbox::Clicked() {
  // SetChecked is virtual, so a subclass reacts before OnChange runs, and the script then sees the
  // new value.
  SetChecked(!FChecked);
  Engine().ExecuteEvent(this, FOnChange);
  Engine().PlaySfx("click");
}
