// One declaration per control property: its name, type, accessors, default, range or words, flags and
// the record version that brought it. The file reader and writer, the script binding and the debug
// dump all walk these lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class TJWLControl;
class TJWLReader;
class TJWLScriptProperty;
class TJWLWriter;

// How a value is stored in a control record; scripts see booleans, numbers and strings.
enum TJWLPropertyType : uint8_t {
  ptBoolean,      // one byte
  ptInteger,      // int32
  ptByte,         // uint8 (bit sets)
  ptWord,         // uint16 (key codes)
  ptSingle,       // float32
  ptString,       // tagged string
  ptEnumeration,  // one byte in files, the member's word in scripts
  ptColor,        // packed 0xAARRGGBB as uint32; scripts see the integer, texts the hex form
  ptObject,       // not a value: scripts get a sub-object (a font style, a picture, a string list)
};

enum TJWLPropertyFlag : uint8_t {
  pfStored = 1,      // in the control record, in list order
  pfScriptable = 2,  // read (and, with a setter, written) by scripts
  pfDebug = 4,       // shown in the debug dump
  pfListed = 8,      // named by EnumProperties
  pfTail = 16,       // kept in the class's hand-written record part; the text form of GUI files names it
};
constexpr uint8_t pfAll = pfStored | pfScriptable | pfDebug | pfListed;

using TJWLPropertyValue = std::variant<bool, int64_t, double, std::string>;

struct TJWLPropertyInfo {
  std::string_view Name;
  TJWLPropertyType Type = ptInteger;
  TJWLPropertyValue (*Get)(const TJWLControl&) = nullptr;
  void (*Set)(TJWLControl&, const TJWLPropertyValue&) = nullptr;  // null: read-only
  TJWLPropertyValue Default;
  std::optional<double> Minimum;  // unbounded when empty
  std::optional<double> Maximum;
  std::span<const std::string_view> Words;  // ptEnumeration: the word of each value from 0
  uint8_t Flags = pfAll;
  uint32_t Version = 0;  // records older than this lack the field
  // ptObject: pushes the control's sub-object as a script object.
  void (*PushObject)(TJWLControl&, TJWLScriptProperty&) = nullptr;
  // A stored value whose record is not one field (a collection): read and written by these instead, in
  // list order; Get and Set then carry its text form.
  void (*ReadRecord)(TJWLControl&, TJWLReader&) = nullptr;
  void (*WriteRecord)(const TJWLControl&, TJWLWriter&) = nullptr;
};

// A read-only scriptable property whose value is one of the control's sub-objects.
TJWLPropertyInfo JWLObjectProperty(std::string_view name, void (*push)(TJWLControl&, TJWLScriptProperty&));

// A class's list made of pieces in record order: its own fields and the records of the sub-objects it
// owns (a font style, a skin object), each piece declared once by the sub-object's unit.
std::vector<TJWLPropertyInfo> JWLJoinProperties(std::initializer_list<std::span<const TJWLPropertyInfo>> parts);

// The value as the property's type holds it; throws EJWLError for a value out of range or a wrong word.
TJWLPropertyValue JWLCheckedValue(const TJWLPropertyInfo& info, TJWLPropertyValue value);
// Sets the property through its setter after JWLCheckedValue.
void JWLAssignProperty(TJWLControl& control, const TJWLPropertyInfo& info, TJWLPropertyValue value);
// The value as text, for the debug dump and messages.
std::string JWLPropertyText(const TJWLPropertyInfo& info, const TJWLPropertyValue& value);

// [SECTION] Accessors made from member functions

namespace jwl_property_detail {

template <class T>
TJWLPropertyValue ToValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else {
    return std::string(value);
  }
}

template <class T>
T FromValue(const TJWLPropertyValue& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::get<bool>(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<T>(std::get<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(std::get<double>(value));
  } else {
    return std::get<std::string>(value);
  }
}

template <class TSetter>
struct SetterArgument;
template <class C, class T>
struct SetterArgument<void (C::*)(T)> {
  using Type = std::remove_cvref_t<T>;
};

}  // namespace jwl_property_detail

template <class C, auto Getter>
TJWLPropertyValue JWLGetter(const TJWLControl& control) {
  return jwl_property_detail::ToValue((static_cast<const C&>(control).*Getter)());
}

template <class C, auto Setter>
void JWLSetter(TJWLControl& control, const TJWLPropertyValue& value) {
  using T = typename jwl_property_detail::SetterArgument<decltype(Setter)>::Type;
  (static_cast<C&>(control).*Setter)(jwl_property_detail::FromValue<T>(value));
}

// A field of the record with its getter and setter, stored (and in the debug dump) unless flags say more.
template <class C, auto Get, auto Set>
TJWLPropertyInfo JWLStoredField(std::string_view name, TJWLPropertyType type, TJWLPropertyValue def,
                                uint32_t version = 0, uint8_t flags = pfStored | pfDebug) {
  return {name, type, &JWLGetter<C, Get>, &JWLSetter<C, Set>, std::move(def), {}, {}, {}, flags, version};
}
