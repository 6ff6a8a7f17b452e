// The edit: its class entry, the typed text taken from the platform, the caret keys and the drawing.
#include "engine/gui/jwlGuiEdit.h"

#include "engine/gui/jwlGuiControlDraw.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "platform/bsl_input.h"
#include "platform/bsl_utils.h"

#include <cmath>

namespace {

using C = TJWLEdit;
constexpr uint8_t kStored = pfStored | pfDebug;

const TJWLPropertyInfo kOwn[] = {
    {"Text", ptString, &JWLGetter<C, &C::Text>, &JWLSetter<C, &C::SetText>, std::string(), {}, {}, {}, pfAll},
    {"SelStart", ptInteger, &JWLGetter<C, &C::SelStart>, &JWLSetter<C, &C::SetSelStart>, int64_t{0}, {}, {}, {}, pfAll},
    {"SelLength", ptInteger, &JWLGetter<C, &C::SelLength>, &JWLSetter<C, &C::SetSelLength>, int64_t{0}, {}, {}, {}, pfAll},
    {"MaxLength", ptInteger, &JWLGetter<C, &C::MaxLength>, &JWLSetter<C, &C::SetMaxLength>, int64_t{0}, {}, {}, {}, pfAll},
    {"OnChange", ptString, &JWLGetter<C, &C::OnChange>, &JWLSetter<C, &C::SetOnChange>, std::string(), {}, {}, {},
     kStored},
};
// Not in the record; the engine asks it to choose the platform's input filter.
const TJWLPropertyInfo kOnlyAscii[] = {
    {"OnlyASCII", ptBoolean, &JWLGetter<C, &C::OnlyASCII>, &JWLSetter<C, &C::SetOnlyASCII>, true, {}, {}, {},
     pfDebug},
};

const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kOwn, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>(), kOnlyAscii});

}  // namespace

const TJWLControlClass TJWLEdit::Class = {"TJWLEdit", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

TJWLEdit::TJWLEdit(TJWLGuiEngine& engine) : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  SetWidth(160);
  SetHeight(25);
}

void TJWLEdit::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  if (!FFont->Name().empty()) FFont->SetName(FFont->Name());
}

void TJWLEdit::SetText(const std::string& text) {
  FText.SetText(text);
  WriteBack();
}

void TJWLEdit::SetMaxLength(int32_t maxLength) {
  FMaxLength = maxLength;
  if (maxLength <= 0 || FText.Length() <= maxLength) return;
  FText.Truncate(maxLength);
  WriteBack();
}

void TJWLEdit::SetControlStates(TJWLControlStates states) {
  const bool was = HasState(csFocused);
  const bool is = (states & csFocused) != 0;
  // Losing the focus ends the platform's reading right after: what was typed last is taken now.
  if (was && !is) ReadTyped();
  TJWLControl::SetControlStates(states);
  // The engine starts the platform's reading with Text once the focus is set.
  if (is && !was) FBuffer = FText.Text();
}

void TJWLEdit::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  FTime += frameTime;
  FLendoTeclado = HasState(csFocused) && !FLendoTeclado;
  if (FLendoTeclado) ReadTyped();
}

void TJWLEdit::ReadTyped() {
  const std::string platform = key_GetText();
  if (platform == FBuffer) return;
  // The buffer only appends typed text and drops characters from its end (Backspace): the part past the
  // common prefix was removed, and what follows it in the platform's buffer was typed.
  size_t common = 0;
  while (common < platform.size() && common < FBuffer.size() && platform[common] == FBuffer[common]) ++common;
  while (common > 0 && common < FBuffer.size() && (static_cast<uint8_t>(FBuffer[common]) & 0xC0) == 0x80) --common;
  const std::string before = FText.Text();
  for (int removed = utf8_Length(FBuffer.substr(common)); removed > 0; --removed) FText.Delete(true);
  if (common < platform.size()) FText.Insert(platform.substr(common), FOnlyASCII, FMaxLength);
  WriteBack();
  Changed(before);
}

void TJWLEdit::WriteBack() {
  if (!HasState(csFocused)) return;
  key_BeginReadText(FText.Text(), -1);
  FBuffer = key_GetText();
}

void TJWLEdit::Changed(const std::string& before) {
  if (FText.Text() != before && !FOnChange.empty()) Engine().ExecuteEvent(this, FOnChange);
}

void TJWLEdit::keyPressed(const TJWLKeyboardEvent& event) {
  if (!HasState(csFocused) || !Enabled()) return;
  ReadTyped();
  const std::string before = FText.Text();
  switch (event.Key) {
    case K_LEFT: FText.MoveCaret(-1); break;
    case K_RIGHT: FText.MoveCaret(1); break;
    case K_HOME: FText.PlaceCaret(0); break;
    case K_END: FText.PlaceCaret(FText.Length()); break;
    case K_DELETE:
      FText.Delete(false);
      WriteBack();
      break;
    default: return;
  }
  Changed(before);
}

void TJWLEdit::Render() {
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  JWLDrawElement(JWLStateElement(*this, FSkin.Normal, FSkin.Hover, FSkin.Disabled), client, alpha);
  const std::string& text = FText.Text();
  const float textLeft = client.Left + FFont->Offset.X;
  const float caretX = textLeft + JWLTextWidth(*FFont, utf8_Copy(text, 0, FText.SelStart()));
  const TVector2f cursor = JWLElementSize(FSkin.Cursor);
  if (FText.SelLength() > 0) {
    const float width = JWLTextWidth(*FFont, utf8_Copy(text, FText.SelStart(), FText.SelLength()));
    JWLDrawElement(FSkin.Selection, {caretX - cursor.X, client.Top}, {width + 2 * cursor.X, Height()}, alpha);
  }
  JWLDrawTextLine(*FFont, client, text, alpha);
  // Blinks at 1 Hz: shown in the first half of every second.
  if (HasState(csFocused) && std::fmod(FTime, 1.0f) < 0.5f)
    JWLDrawElement(FSkin.Cursor, {caretX - cursor.X / 2, client.Top + (Height() - cursor.Y) / 2}, cursor, alpha);
}
