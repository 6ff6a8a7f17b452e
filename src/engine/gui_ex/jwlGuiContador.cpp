// The timer's class entry, with the one-byte MinValue of its record.
#include "engine/gui_ex/jwlGuiContador.h"

#include "engine/graphics/jwlStream.h"

#include <bit>

namespace {

using C = TJWLContador;
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint32_t kOnCompletedVersion = 56;

TJWLPropertyInfo MinValueProperty() {
  TJWLPropertyInfo info{"MinValue", ptSingle, &JWLGetter<C, &C::MinValue>, &JWLSetter<C, &C::SetMinValue>, 0.0, {},
                        {}, {}, kStored};
  info.ReadRecord = [](TJWLControl& c, TJWLReader& reader) { static_cast<C&>(c).SetMinValueByte(reader.ReadByte()); };
  info.WriteRecord = [](const TJWLControl& c, TJWLWriter& writer) {
    writer.WriteByte(static_cast<const C&>(c).MinValueByte());
  };
  return info;
}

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
