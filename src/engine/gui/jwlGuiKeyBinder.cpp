// The key binder: its class entry, how it takes a shortcut, and its plain drawing.
#include "engine/gui/jwlGuiKeyBinder.h"

#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiSkin.h"

namespace {

using C = TJWLKeyBinder;
// Keeps the low eleven bits, the key or button number, below kbShift (0x0800), so an input code
// can never set a modifier bit.
constexpr uint16_t kCodeMask = 0x07FF;

const TJWLPropertyInfo kKey[] = {
    {"InputKey", ptWord, &JWLGetter<C, &C::InputKey>, &JWLSetter<C, &C::SetInputKey>, int64_t{57}, {}, {}, {},
     pfStored | pfDebug},
    {"ShortCut", ptInteger, &JWLGetter<C, &C::InputKey>, nullptr, int64_t{57}, {}, {}, {}, pfScriptable | pfDebug},
};

// The key entries come first, then the "Font..." entries of the style, then the skin entries.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kKey, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>()});

}  // namespace

const TJWLControlClass TJWLKeyBinder::Class = {"TJWLKeyBinder", &TJWLControl::Class, &JWLCreateControl<C>,
                                               kProperties};

TJWLKeyBinder::TJWLKeyBinder(TJWLGuiEngine& engine)
    : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  SetWidth(160);
  SetHeight(25);
}

std::string TJWLKeyBinder::ShortcutText(uint16_t shortcut) {
  std::string text;
  if (shortcut & kbCtrl) text += "Ctrl+";
  if (shortcut & kbAlt) text += "Alt+";
  if (shortcut & kbShift) text += "Shift+";
  // Example: Ctrl with code 0x41 is stored as 0x1041, and ShortcutText turns it into "Ctrl+A".
  const int code = shortcut & kCodeMask;
  if (shortcut & kbMouse) return text + "Mouse " + std::to_string(code);
  // Only printable characters above the space are shown as themselves; the space (32) and every
  // other code are shown as "#" and the number, e.g. "#32".
  if (code > ' ' && code < 127) return text + static_cast<char>(code);
  return text + "#" + std::to_string(code);
}

void TJWLKeyBinder::SetEngine(TJWLGuiEngine& engine) {
  // The base runs first, so FindAgain looks the stored font name up among the fonts of the new
  // engine.
  TJWLControl::SetEngine(engine);
  FFont->FindAgain();
}

// The focus is asked of the engine: a press on the focused binder takes the focus away and gives it back.
void TJWLKeyBinder::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  // This is checked every frame, so when the focus moves to another control the wait ends before
  // any later key reaches the binder.
  if (Engine().Focused() != this) FActive = false;
}

void TJWLKeyBinder::Take(uint16_t shortcut, TJWLShiftSet shift) {
  if (shift & ssShift) shortcut |= kbShift;
  if (shift & ssCtrl) shortcut |= kbCtrl;
  if (shift & ssAlt) shortcut |= kbAlt;
  // The modifiers sit in the high bits, OR'd over the code, so one 16-bit value holds the whole
  // shortcut.
  FInputKey = shortcut;
  FActive = false;
  // Dropping the focus ends the capture, so a second input cannot overwrite the one just taken.
  Engine().SetFocused(nullptr);
}

// The press that focuses the binder only arms it; its release starts the wait.
void TJWLKeyBinder::mousePressed(const TJWLMouseEvent& event) {
  // While waiting, the press becomes a mouse shortcut and the base handler is not called.
  if (FActive) Take(static_cast<uint16_t>(kbMouse | (event.Button & kCodeMask)), event.Shift);
  else TJWLControl::mousePressed(event);
}

void TJWLKeyBinder::mouseReleased(const TJWLMouseEvent& event) {
  TJWLControl::mouseReleased(event);
  // A disabled binder never starts waiting, even when it has the focus.
  if (Enabled() && Engine().Focused() == this) FActive = true;
}

void TJWLKeyBinder::keyPressed(const TJWLKeyboardEvent& event) {
  if (FActive && Engine().Focused() == this) Take(static_cast<uint16_t>(event.Key & kCodeMask), event.Shift);
}

void TJWLKeyBinder::Render() {
  const float alpha = GetFinalAlpha();
  const TRectf client = GetClientRect();
  // A disabled binder takes the disabled element first, then the pressed look while waiting, then
  // hover, then normal.
  const TJWLSkinElement* element = !Enabled()               ? FSkin.Disabled
                                   : FActive                ? FSkin.Pressed
                                   : HasState(csHover)      ? FSkin.Hover
                                                            : FSkin.Normal;
  if (element) element->Render({client.Left, client.Top}, 0xFFFFFF, alpha, {Width(), Height()});
  // While waiting the binder shows "?" in place of the current shortcut.
  FFont->TextOut(client, FActive ? std::string("?") : ShortcutText(FInputKey), taCenter, alpha, 1.0f);
}
