// The counting label: its class entry and the count.
#include "engine/gui_ex/jwlGuiLabelContagem.h"

#include "engine/gui/jwlGuiEngine.h"

#include <cmath>
#include <cstdio>

namespace {

using C = TJWLLabelContagem;
constexpr uint8_t kStored = pfStored | pfDebug;

const TJWLPropertyInfo kProperties[] = {
    {"Active", ptBoolean, &JWLGetter<C, &C::Active>, &JWLSetter<C, &C::SetActive>, false, {}, {}, {}, kStored},
    {"Value", ptSingle, &JWLGetter<C, &C::Value>, &JWLSetter<C, &C::SetValue>, 0.0, {}, {}, {}, kStored},
    {"MaxValue", ptInteger, &JWLGetter<C, &C::MaxValue>, &JWLSetter<C, &C::SetMaxValue>, int64_t{100}, {}, {}, {},
     kStored},
    {"Duration", ptSingle, &JWLGetter<C, &C::Duration>, &JWLSetter<C, &C::SetDuration>, 2.0, {}, {}, {}, kStored},
    {"Sfx", ptString, &JWLGetter<C, &C::Sfx>, &JWLSetter<C, &C::SetSfx>, std::string("sfx-results-number-increase"),
     {}, {}, {}, kStored},
    {"TextFormat", ptString, &JWLGetter<C, &C::TextFormat>, &JWLSetter<C, &C::SetTextFormat>, std::string("x %d"), {},
     {}, {}, kStored},
};

// The format comes from files and scripts: only one integer conversion (with flags and width) is let
// through, so a stray "%s" cannot read past the argument.
std::string FormatCount(const std::string& format, int64_t count) {
  std::string safe;
  bool converted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      safe += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      safe += "%%";
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < format.size() && std::string_view("-+ 0#123456789").find(format[end]) != std::string_view::npos)
      ++end;
    if (!converted && end < format.size() && (format[end] == 'd' || format[end] == 'i')) {
      safe += format.substr(i, end - i) + "lld";
      converted = true;
      i = end;
    } else {
      safe += "%%";
    }
  }
  char text[256];
  std::snprintf(text, sizeof text, safe.c_str(), static_cast<long long>(count));
  return text;
}

}  // namespace

const TJWLControlClass TJWLLabelContagem::Class = {"TJWLLabelContagem", &TJWLLabel::Class, &JWLCreateControl<C>,
                                                   kProperties};

void TJWLLabelContagem::SetSfx(const std::string& name) {
  FSfx = name;
  Engine().LoadSfx(name);
}

void TJWLLabelContagem::Start() {
  FActive = true;
  FValue = 0;
}

void TJWLLabelContagem::Play(float delay) {
  if (delay != 0)
    FDelay = delay;
  else
    Start();
}

void TJWLLabelContagem::Update(float frameTime) {
  TJWLLabel::Update(frameTime);
  if (FDelay > 0) {
    FDelay -= frameTime;
    if (FDelay <= 0) Start();
  }
  if (FMaxValue == 0) FActive = false;
  if (!FActive) return;
  // A duration of 0 or less lands on the target at once, and a negative target is counted down to, so
  // the count always ends and never divides by zero.
  const auto target = static_cast<float>(FMaxValue);
  FValue = FDuration > 0 ? FValue + frameTime * target / FDuration : target;
  if (std::abs(FValue) >= std::abs(target)) {
    FValue = target;
    FActive = false;
  }
  Engine().PlaySfx(FSfx);
  SetCaption(FormatCount(FTextFormat, std::llround(FValue)));
}
