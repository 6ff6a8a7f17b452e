// Checking, assigning and showing property values.
#include "engine/gui/jwlGuiProperty.h"

#include "engine/graphics/jwlStream.h"

#include <cmath>

namespace {

// Never returns, so the switch cases in JWLCheckedValue that call it do not fall through.
[[noreturn]] void Refuse(const TJWLPropertyInfo& info, const std::string& what) {
  throw EJWLError("Invalid value " + what + " for the property " + std::string(info.Name) + ".");
}

// Strings read as 0, so "abc" given to a numeric property is checked as 0.
double Numeric(const TJWLPropertyValue& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return 0;
}

}  // namespace

TJWLPropertyValue JWLCheckedValue(const TJWLPropertyInfo& info, TJWLPropertyValue value) {
  switch (info.Type) {
    case ptBoolean:
      // Any non-zero number becomes true: 0.5 gives true, 0 gives false.
      if (!std::holds_alternative<bool>(value)) value = Numeric(value) != 0;
      return value;
    case ptString:
      if (!std::holds_alternative<std::string>(value)) Refuse(info, "(not a string)");
      return value;
    // Object properties never take a value; this case always throws.
    case ptObject: Refuse(info, "(an object is not assigned)");
    case ptColor: {
      const double number = std::trunc(Numeric(value));
      // The negated test also refuses NaN; -1 is refused, which is why ReadProperty keeps only the
      // low 32 bits before getting here.
      if (!(number >= 0 && number <= UINT32_MAX)) {
        char text[48];
        std::snprintf(text, sizeof text, "%.0f", number);
        Refuse(info, text);
      }
      return static_cast<int64_t>(number);
    }
    case ptSingle: {
      const double number = Numeric(value);
      // Fractions are kept and the bounds are inclusive; either bound may be absent.
      if ((info.Minimum && number < *info.Minimum) || (info.Maximum && number > *info.Maximum))
        Refuse(info, JWLPropertyText(info, number));
      return number;
    }
    case ptInteger:
    case ptByte:
    case ptWord:
    case ptEnumeration: {
      // A string is taken as one of the words and becomes its index; with no words any string is
      // refused.
      if (const auto* word = std::get_if<std::string>(&value)) {
        for (size_t i = 0; i < info.Words.size(); ++i)
          if (info.Words[i] == *word) return static_cast<int64_t>(i);
        Refuse(info, "\"" + *word + "\"");
      }
      const double number = std::trunc(Numeric(value));
      // The type's own range is narrowed by Minimum and Maximum: a byte with Maximum 100 accepts 0
      // to 100, so 300 is refused; an enumeration with 3 words accepts 0 to 2.
      const double low = info.Type == ptInteger ? INT32_MIN : 0;
      const double high = info.Type == ptInteger ? INT32_MAX
                          : info.Type == ptByte  ? 255
                          : info.Type == ptWord  ? 65535
                                                 : info.Words.size() - 1.0;
      if (!(number >= std::max(low, info.Minimum.value_or(low)) && number <= std::min(high, info.Maximum.value_or(high))))
        Refuse(info, JWLPropertyText(info, Numeric(value)));
      return static_cast<int64_t>(number);
    }
  }
  // Reached only for a Type outside the enumeration's members.
  return value;
}

void JWLAssignProperty(TJWLControl& control, const TJWLPropertyInfo& info, TJWLPropertyValue value) {
  // A property without a setter is read-only, so any assignment throws.
  if (!info.Set) throw EJWLError("The property " + std::string(info.Name) + " is read-only.");
  info.Set(control, JWLCheckedValue(info, std::move(value)));
}

std::string JWLPropertyText(const TJWLPropertyInfo& info, const TJWLPropertyValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const auto* s = std::get_if<std::string>(&value)) return "\"" + *s + "\"";
  if (const auto* i = std::get_if<int64_t>(&value)) {
    // An enumeration index within its words prints as the word, and one outside them as the
    // number.
    if (info.Type == ptEnumeration && *i >= 0 && static_cast<size_t>(*i) < info.Words.size())
      return std::string(info.Words[static_cast<size_t>(*i)]);
    if (info.Type == ptColor && *i >= 0 && *i <= UINT32_MAX) {
      char text[16];
      // A colour prints as eight hex digits: 4278255360 gives "0xFF00FF00".
      std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(*i));
      return text;
    }
    return std::to_string(*i);
  }
  char text[32];
  // The only alternative left is double.
  std::snprintf(text, sizeof text, "%g", std::get<double>(value));
  return text;
}

std::vector<TJWLPropertyInfo> JWLJoinProperties(std::initializer_list<std::span<const TJWLPropertyInfo>> parts) {
  std::vector<TJWLPropertyInfo> list;
  // Parts are appended in the given order, which is the record order.
  for (const std::span<const TJWLPropertyInfo> part : parts) list.insert(list.end(), part.begin(), part.end());
  return list;
}

TJWLPropertyInfo JWLObjectProperty(std::string_view name, void (*push)(TJWLControl&, TJWLScriptProperty&)) {
  TJWLPropertyInfo info;
  info.Name = name;
  info.Type = ptObject;
  // Scriptable only: it is not stored, listed or dumped, and its value comes from PushObject, not
  // Get.
  info.Flags = pfScriptable;
  info.PushObject = push;
  return info;
}
