// The timer: its class entry, with the one-byte MinValue of its record, and its counting.
#include "engine/gui_ex/jwlGuiContador.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <bit>

namespace {

using C = TJWLContador;
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint32_t kOnCompletedVersion = 56;

TJWLPropertyInfo MinValueProperty() {
  TJWLPropertyInfo info{"MinValue", ptSingle, &JWLGetter<C, &C::MinValue>, &JWLSetter<C, &C::SetMinValue>, 0.0, {},
                        {}, {}, kStored};
  // Reading replaces only the low 8 bits of the current MinValue's float bits and keeps the other
  // 24. From the default 0.0f, byte 5 gives the float whose bits are 5. SetMinValue's raising of
  // Valor is skipped.
  info.ReadRecord = [](TJWLControl& c, TJWLReader& reader) { static_cast<C&>(c).SetMinValueByte(reader.ReadByte()); };
  // Writes MinValueByte, the low 8 bits, in place of the full float.
  info.WriteRecord = [](const TJWLControl& c, TJWLWriter& writer) {
    writer.WriteByte(static_cast<const C&>(c).MinValueByte());
  };
  return info;
}

// Valor carries no pfStored flag, unlike the others, so it has only the scriptable and debug
// flags.
const TJWLPropertyInfo kProperties[] = {
    {"Active", ptBoolean, &JWLGetter<C, &C::Active>, &JWLSetter<C, &C::SetActive>, true, {}, {}, {}, kStored},
    {"Looped", ptBoolean, &JWLGetter<C, &C::Looped>, &JWLSetter<C, &C::SetLooped>, true, {}, {}, {}, kStored},
    MinValueProperty(),
    {"MaxValue", ptSingle, &JWLGetter<C, &C::MaxValue>, &JWLSetter<C, &C::SetMaxValue>, 10.0, {}, {}, {}, kStored},
    {"OnCompleted", ptString, &JWLGetter<C, &C::OnCompleted>, &JWLSetter<C, &C::SetOnCompleted>, std::string(), {},
     {}, {}, kStored, kOnCompletedVersion},
    {"Valor", ptSingle, &JWLGetter<C, &C::Valor>, &JWLSetter<C, &C::SetValor>, 0.0, {}, {}, {},
     pfScriptable | pfDebug},
};

}  // namespace

const TJWLControlClass TJWLContador::Class = {"TJWLContador", &TJWLControl::Class, &JWLCreateControl<C>,
                                              kProperties};

uint8_t TJWLContador::MinValueByte() const { return static_cast<uint8_t>(std::bit_cast<uint32_t>(FMinValue)); }

void TJWLContador::SetMinValueByte(uint8_t low) {
  FMinValue = std::bit_cast<float>((std::bit_cast<uint32_t>(FMinValue) & 0xFFFFFF00u) | low);
}

void TJWLContador::SetMinValue(float value) {
  FMinValue = value;
  // Example: with Valor 1 and a new minimum of 3, Valor becomes 3.
  FValor = std::max(FValor, value);
}

void TJWLContador::SetMaxValue(float value) {
  FMaxValue = value;
  // Example: with Valor 12 and a new maximum of 10, Valor becomes 10.
  FValor = std::min(FValor, value);
}

void TJWLContador::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  if (!FActive) return;
  FValor += frameTime;
  // A value equal to MaxValue is not yet complete; only passing it fires the event.
  if (FValor <= FMaxValue) return;
  if (!FOnCompleted.empty()) Engine().ExecuteEvent(this, FOnCompleted);
  // A loop carries the overshoot. With max 10, min 2 and value 10.3 the new value is 2.3. Without
  // a loop the value is pinned at max, so each later update with a positive frameTime passes it
  // again and fires once more while Active.
  FValor = FLooped ? FValor - FMaxValue + FMinValue : FMaxValue;
}

void TJWLContador::Render() {
  const auto* engine = dynamic_cast<const TJWLGuiEngineEX*>(&Engine());
  // Only the extended engine in design mode shows the timer; any other engine draws nothing.
  if (!engine || !engine->DesignMode) return;
  const TRectf r = GetClientRect();
  // An outer red frame, then a white one inset 2 pixels on each side.
  pr2d_Rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, 0xFF0000, 255, 0);
  pr2d_Rect(r.Left + 2, r.Top + 2, r.Right - r.Left - 4, r.Bottom - r.Top - 4, 0xFFFFFF, 255, 0);
}
