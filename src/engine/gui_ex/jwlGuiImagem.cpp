// Class entries of the path pictures; the record has a window only old files carry.
#include "engine/gui_ex/jwlGuiImagem.h"

#include "engine/graphics/jwlStream.h"

#include <charconv>

namespace {

using C = TJWLImagem;
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint8_t kScripted = pfAll;
constexpr std::string_view kStatusWords[] = {"psStop", "psPlaying", "psEnded"};

void ReadPath(TJWLControl& control, TJWLReader& reader) { static_cast<C&>(control).Path().LoadFromStream(reader); }
void WritePath(const TJWLControl& control, TJWLWriter& writer) {
  static_cast<const C&>(control).Path().SaveToStream(writer);
}

TJWLPropertyInfo PathProperty() {
  TJWLPropertyInfo info{"Path", ptString, &JWLGetter<C, &C::PathText>, &JWLSetter<C, &C::SetPathText>, std::string(),
                        {}, {}, {}, kStored};
  info.ReadRecord = &ReadPath;
  info.WriteRecord = &WritePath;
  return info;
}

// Records older than version 40 hold a byte here and, when it is 0, the cursor-eye flag.
TJWLPropertyInfo OldCursorEyeProperty() {
  TJWLPropertyInfo info{"OldCursorEye", ptBoolean, [](const TJWLControl&) -> TJWLPropertyValue { return false; },
                        nullptr, false, {}, {}, {}, pfStored};
  info.ReadRecord = [](TJWLControl& control, TJWLReader& reader) {
    if (control.HeaderVersion() >= 40) return;
    if (reader.ReadByte() == 0) static_cast<C&>(control).SetCursorEye(reader.ReadBoolean());
  };
  info.WriteRecord = [](const TJWLControl&, TJWLWriter&) {};
  return info;
}

const TJWLPropertyInfo kProperties[] = {
    PathProperty(),
    {"AutoPlay", ptBoolean, &JWLGetter<C, &C::AutoPlay>, &JWLSetter<C, &C::SetAutoPlay>, true, {}, {}, {}, kScripted,
     4},
    {"UpdateAngle", ptBoolean, &JWLGetter<C, &C::UpdateAngle>, &JWLSetter<C, &C::SetUpdateAngle>, false, {}, {}, {},
     kStored, 5},
    {"UpdatePosition", ptBoolean, &JWLGetter<C, &C::UpdatePosition>, &JWLSetter<C, &C::SetUpdatePosition>, false, {},
     {}, {}, kScripted, 5},
    {"UpdateScale", ptBoolean, &JWLGetter<C, &C::UpdateScale>, &JWLSetter<C, &C::SetUpdateScale>, false, {}, {}, {},
     kStored, 5},
    {"UpdatePattern", ptBoolean, &JWLGetter<C, &C::UpdatePattern>, &JWLSetter<C, &C::SetUpdatePattern>, false, {}, {},
     {}, kStored, 5},
    {"UpdateColor", ptBoolean, &JWLGetter<C, &C::UpdateColor>, &JWLSetter<C, &C::SetUpdateColor>, false, {}, {}, {},
     kScripted, 5},
    {"OnAnimationEnded", ptString, &JWLGetter<C, &C::OnAnimationEnded>, &JWLSetter<C, &C::SetOnAnimationEnded>,
     std::string(), {}, {}, {}, kStored},
    OldCursorEyeProperty(),
    {"AdditiveBlending", ptBoolean, &JWLGetter<C, &C::AdditiveBlending>, &JWLSetter<C, &C::SetAdditiveBlending>,
     false, {}, {}, {}, kStored, 28},
    {"PathStatus", ptEnumeration, &JWLGetter<C, &C::PathStatus>, &JWLSetter<C, &C::SetPathStatus>, int64_t{psStop},
     {}, {}, kStatusWords, kStored, 37},
    {"TimeLoaded", ptSingle, &JWLGetter<C, &C::TimeLoaded>, &JWLSetter<C, &C::SetTimeLoaded>, 0.0, {}, {}, {},
     kStored, 38},
    {"SavePosition", ptBoolean, &JWLGetter<C, &C::SavePosition>, &JWLSetter<C, &C::SetSavePosition>, false, {}, {},
     {}, kStored, 52},
    {"UpdateInicial", ptSingle, &JWLGetter<C, &C::UpdateInicial>, &JWLSetter<C, &C::SetUpdateInicial>, 0.0, {}, {},
     {}, kStored, 52},
    {"Playing", ptBoolean, &JWLGetter<C, &C::Playing>, nullptr, false, {}, {}, {}, pfScriptable | pfDebug},
};

const TJWLPropertyInfo kAnimationProperties[] = {
    {"Focusable", ptBoolean, &JWLGetter<TAnimation, &TAnimation::Focusable>,
     &JWLSetter<TAnimation, &TAnimation::SetFocusable>, true, {}, {}, {}, pfStored | pfDebug},
};

}  // namespace

const TJWLControlClass TJWLImagem::Class = {"TJWLImagem", &TJWLLayerBase::Class, &JWLCreateControl<C>, kProperties};
const TJWLControlClass TJWLLayerPath::Class = {"TJWLLayerPath", &TJWLImagem::Class,
                                               &JWLCreateControl<TJWLLayerPath>, {}};
const TJWLControlClass TAnimation::Class = {"TAnimation", &TJWLImagem::Class, &JWLCreateControl<TAnimation>,
                                            kAnimationProperties};

std::string TJWLImagem::PathText() const {
  TJWLWriter writer;
  FPath.SaveToStream(writer);
  std::string text;
  char digits[3];
  for (const uint8_t byte : writer.Bytes()) {
    std::snprintf(digits, sizeof digits, "%02X", byte);
    text += digits;
  }
  return text;
}

void TJWLImagem::SetPathText(const std::string& text) {
  if (text.empty()) {
    FPath = TJWLPath();
    return;
  }
  if (text.size() % 2) throw EJWLError("Invalid path \"" + text + "\": an odd number of hexadecimal digits.");
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* first = text.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
    if (error != std::errc() || end != first + 2) throw EJWLError("Invalid path \"" + text + "\".");
  }
  TJWLReader reader(bytes);
  FPath.LoadFromStream(reader);
}
