// Values for walking a control class's property list in tests.
#pragma once

#include "engine/gui/jwlGuiProperty.h"

#include <string>

// A value of the property's type that differs from its default (strings make valid control names).
inline TJWLPropertyValue OtherPropertyValue(const TJWLPropertyInfo& info) {
  switch (info.Type) {
    case ptBoolean: return !std::get<bool>(info.Default);
    case ptSingle: return 2.5;
    case ptString: return std::string("Other_") + std::string(info.Name);
    case ptColor: return int64_t{0x11223344};
    default: return int64_t{std::get<int64_t>(info.Default) == 1 ? 2 : 1};
  }
}

// Sets every stored field that a single value can express (not the collections written by hand).
inline void SetOtherValues(TJWLControl& control) {
  for (const TJWLControlClass* c : control.ClassInfo().Lineage())
    for (const TJWLPropertyInfo& info : c->Properties)
      if ((info.Flags & pfStored) && info.Set && !info.ReadRecord && info.Type != ptObject)
        JWLAssignProperty(control, info, OtherPropertyValue(info));
}
