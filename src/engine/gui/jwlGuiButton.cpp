// The button: its class entry, the element for its state, the click rule and its sounds.
#include "engine/gui/jwlGuiButton.h"

#include "engine/gui/jwlGuiAction.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiSkin.h"

namespace {

using C = TJWLButton;
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint32_t kEnterVersion = 51;
constexpr uint32_t kSfxVersion = 55;
constexpr uint32_t kSfxHoverVersion = 81;
constexpr const char* kHoverSound = "sfx-mouse-hover";

const TJWLPropertyInfo kCaption[] = {
    {"Caption", ptString, &JWLGetter<C, &C::Caption>, &JWLSetter<C, &C::SetCaption>, std::string(), {}, {}, {},
     pfStored | pfScriptable | pfDebug},
    {"OnClick", ptString, &JWLGetter<C, &C::OnClick>, &JWLSetter<C, &C::SetOnClick>, std::string(), {}, {}, {},
     kStored},
};

const TJWLPropertyInfo kTail[] = {
    {"ActionName", ptString, &JWLGetter<C, &C::ActionName>, &JWLSetter<C, &C::SetActionName>, std::string(), {}, {},
     {}, kStored},
    {"EnterButtonExecute", ptBoolean, &JWLGetter<C, &C::EnterButtonExecute>, &JWLSetter<C, &C::SetEnterButtonExecute>,
     false, {}, {}, {}, kStored, kEnterVersion},
    {"Sfx", ptString, &JWLGetter<C, &C::Sfx>, &JWLSetter<C, &C::SetSfx>, std::string("click"), {}, {}, {}, kStored,
     kSfxVersion},
    {"SfxHover", ptString, &JWLGetter<C, &C::SfxHover>, &JWLSetter<C, &C::SetSfxHover>, std::string(kHoverSound), {},
     {}, {}, kStored, kSfxHoverVersion},
};

// Record order is caption and OnClick, then the font, skin and transition pieces, then the tail
// entries.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kCaption, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>(),
                       JWLTransitionProperties<C, &C::Transition>(), kTail});

}  // namespace

const TJWLControlClass TJWLButton::Class = {"TJWLButton", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

// FSkin is declared between FFont and FTransition, so it is already built when the transition
// receives it.
TJWLButton::TJWLButton(TJWLGuiEngine& engine)
    : TJWLControl(engine),
      FFont(std::make_unique<TJWLGuiFont>(this)),
      FTransition(std::make_unique<TJWLGuiTransition>(FSkin)) {
  SetWidth(128);
  SetHeight(23);
}

TJWLAction* TJWLButton::Action() const { return Engine().Project().Actions.Find(FActionName); }

void TJWLButton::SetSfx(const std::string& name) {
  FSfx = name;
  if (FSfx != "click") Engine().LoadSfx(FSfx);
}

void TJWLButton::SetSkin(TJWLSkin* skin) {
  // The elements being faded belong to the old skin.
  FTransition->Stop();
  FSkin.SetSkin(skin);
}

void TJWLButton::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  FFont->FindAgain();
}

void TJWLButton::SetControlStates(TJWLControlStates states) {
  FTransition->SetControlStates(ControlStates(), states);
  TJWLControl::SetControlStates(states);
}

// The click guard in mouseReleased reads this counter. While the game has an object selected, it
// is reset each frame, so no click passes the guard, and this button gives up the hover.
void TJWLButton::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  FTickCountClick += frameTime;
  FTransition->Update(frameTime);
  if (Engine().GameSelection() == TJWLGuiEngine::gsObjectSelected) {
    FTickCountClick = 0;
    if (Engine().Hover() == this) Engine().SetHover(nullptr);
  }
  // An emptied hover sound is restored to the default on the next frame.
  if (FSfxHover.empty()) FSfxHover = kHoverSound;
}

// Precedence is disabled, then pressed, then hover; for example, a pressed button under the mouse
// shows Pressed.
const TJWLSkinElement* TJWLButton::StateElement() const {
  if (!Enabled()) return FSkin.Disabled;
  if (HasState(csPressed)) return FSkin.Pressed;
  if (HasState(csHover)) return FSkin.Hover;
  return FSkin.Normal;
}

void TJWLButton::Render() {
  const float alpha = GetFinalAlpha();
  const TRectf client = GetClientRect();
  const TVector2f position{client.Left, client.Top};
  const TVector2f size{Width(), Height()};
  // A running transition is drawn instead of the state element, but only while the button is
  // enabled; a disabled button always draws its Disabled element.
  if (Enabled() && FTransition->Active()) FTransition->Render(position, alpha, size);
  else if (const TJWLSkinElement* element = StateElement()) element->Render(position, 0xFFFFFF, alpha, size);
  // The caption is centred over the whole client rect at the same alpha as the background.
  FFont->TextOut(client, CaptionLocalized(), taCenter, alpha, 1.0f);
}

void TJWLButton::mouseEntered(const TJWLMouseEvent& event) {
  // "pop" plays only while the game has nothing selected.
  if (Enabled() && Engine().GameSelection() == TJWLGuiEngine::gsNothingSelected) Engine().PlaySfx("pop");
  if (Enabled() && !FSfxHover.empty()) Engine().PlaySfx(kHoverSound);
  TJWLControl::mouseEntered(event);
}

void TJWLButton::mousePressed(const TJWLMouseEvent& event) {
  FClick.Pressed(*this);
  TJWLControl::mousePressed(event);
}

// No base released event: a button answers a release with its click only.
void TJWLButton::mouseReleased(const TJWLMouseEvent& event) {
  // A click needs an armed release inside the button, button 0, and more than kClickGuard seconds
  // since the last counted click. For example, two clicks 0.15 s apart drop the second one, and
  // the counter is not reset, so the next click counts once 0.2 s have passed since the first.
  if (!FClick.Released(*this, event) || event.Button != 0 || FTickCountClick <= kClickGuard) return;
  FTickCountClick = 0;
  // A parent on the move swallows the click, but the guard still restarts.
  if (Parent() && Parent()->AnimationActive()) return;
  Click();
}

// The order is the script event, then the sound, then the action found by name at this moment;
// with no such action, that step is skipped.
void TJWLButton::Click() {
  Engine().ExecuteEvent(this, FOnClick);
  Engine().PlaySfx(FSfx);
  if (const TJWLAction* action = Action()) action->Execute();
}
