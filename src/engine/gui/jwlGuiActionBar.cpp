// The action bar: its class entry with the hand-written button records, and its row of slots.
#include "engine/gui/jwlGuiActionBar.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiAction.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiSkin.h"

#include <charconv>
#include <cmath>

namespace {

using C = TJWLActionBar;
// A button record is a Word shortcut followed by a JWLSTR string. Its smallest form is used to
// bound the count.
constexpr size_t kMinButtonRecord = 2 + 9;  // the shortcut and an empty tagged string

void ReadButtons(TJWLControl& control, TJWLReader& reader) {
  // The buttons are read into a separate vector and moved in only at the end. A throw partway
  // through leaves the control's buttons unchanged.
  std::vector<TJWLActionButton> buttons(reader.ReadCount(kMinButtonRecord, "action button"));
  for (TJWLActionButton& button : buttons) {
    button.Shortcut = reader.ReadWord();
    button.ActionName = reader.ReadString();
  }
  static_cast<C&>(control).Buttons() = std::move(buttons);
}

void WriteButtons(const TJWLControl& control, TJWLWriter& writer) {
  const auto& buttons = static_cast<const C&>(control).Buttons();
  writer.WriteCount(buttons.size());
  for (const TJWLActionButton& button : buttons) {
    writer.WriteWord(button.Shortcut);
    writer.WriteString(button.ActionName);
  }
}

TJWLPropertyInfo ButtonsProperty() {
  // The text getter and setter give the property its single-string form. The record hooks set
  // below read and write the binary button list instead.
  TJWLPropertyInfo info{"Buttons", ptString, &JWLGetter<C, &C::ButtonsText>, &JWLSetter<C, &C::SetButtonsText>,
                        std::string(), {}, {}, {}, pfStored | pfDebug};
  info.ReadRecord = &ReadButtons;
  info.WriteRecord = &WriteButtons;
  return info;
}

const TJWLPropertyInfo kButtons[] = {ButtonsProperty()};

const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kButtons, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>()});

}  // namespace

const TJWLControlClass TJWLActionBar::Class = {"TJWLActionBar", &TJWLControl::Class, &JWLCreateControl<C>,
                                               kProperties};

TJWLActionBar::TJWLActionBar(TJWLGuiEngine& engine)
    : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  // A new bar starts 128 by 32.
  SetWidth(128);
  SetHeight(32);
}

TJWLAction* TJWLActionBar::Action(const TJWLActionButton& button) const {
  // The button stores the name, not the action. Each lookup goes through the project's actions, so
  // a renamed or deleted action makes the button return null.
  return Engine().Project().Actions.Find(button.ActionName);
}

std::string TJWLActionBar::ButtonsText() const {
  std::string text;
  for (const TJWLActionButton& button : FButtons)
    text += std::to_string(button.Shortcut) + " " + button.ActionName + "\n";
  return text;
}

void TJWLActionBar::SetButtonsText(const std::string& text) {
  std::vector<TJWLActionButton> buttons;
  size_t start = 0;
  // One button per newline-separated line. A final newline does not add an empty button, because
  // start then equals the text size.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    TJWLActionButton& button = buttons.emplace_back();
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), button.Shortcut);
    // A line must be digits followed by a space. An empty line, missing digits or a missing space
    // throws, and FButtons keeps its old value.
    if (error != std::errc() || rest == line.data() + line.size() || *rest != ' ')
      throw EJWLError("\"" + std::string(line) + "\" is not an action button (a shortcut, a space, an action name).");
    // The action name is everything after the first space, so it may hold further spaces.
    button.ActionName.assign(rest + 1, line.data() + line.size());
    start = end + 1;
  }
  FButtons = std::move(buttons);
}

void TJWLActionBar::SetEngine(TJWLGuiEngine& engine) {
  // The base class switches engines first, so the font then looks itself up again in the new
  // engine.
  TJWLControl::SetEngine(engine);
  FFont->FindAgain();
}

void TJWLActionBar::Render() {
  const float alpha = GetFinalAlpha();
  const TRectf client = GetClientRect();
  const TVector2f size{static_cast<float>(FButtonSize.X), static_cast<float>(FButtonSize.Y)};
  for (size_t i = 0; i < FButtons.size(); ++i) {
    // Slots run left to right from the client's top-left, one button width apart. For example,
    // slot 2 with 32-wide buttons starts at Left + 64.
    const TVector2f at{client.Left + static_cast<float>(i) * size.X, client.Top};
    TJWLAction* action = Action(FButtons[i]);
    // An unknown action shows the Empty element. A slot shows Normal only when both the bar and
    // its action are enabled, and Disabled otherwise. Any of these may be null, in which case no
    // slot is drawn.
    const TJWLSkinElement* slot = !action ? FSkin.Empty : Enabled() && action->Enabled ? FSkin.Normal : FSkin.Disabled;
    if (slot) slot->Render(at, 0xFFFFFF, alpha, size);
    if (!action) continue;
    TJWLGuiPicture& icon = action->Icon;
    // The icon is resolved on first draw, and only when it names an image.
    if (!icon.ResolvedImage() && !icon.Image.empty()) icon.Resolve(Engine());
    // The final alpha runs from 0 to 1 and is rounded to a 0..255 value. For example, 0.5 gives
    // 128.
    if (TJWLImage* image = icon.ResolvedImage())
      image->Draw(at.X, at.Y, icon.PatternIndex(), 1, 0, static_cast<int>(std::lround(alpha * 255)));
  }
}
