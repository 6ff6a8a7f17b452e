// The control class registry: one entry per class with its parent, creator, property list and the
// part of its record the list cannot express; the factory creates controls by class name.
#pragma once

#include "engine/gui/jwlGuiProperty.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class TJWLContainer;
class TJWLControl;
class TJWLGuiEngine;
class TJWLReader;
class TJWLWriter;

struct TJWLControlClass {
  std::string_view Name;
  const TJWLControlClass* Parent = nullptr;
  std::unique_ptr<TJWLControl> (*Create)(TJWLGuiEngine& engine) = nullptr;
  // This class's own properties; stored ones follow the parent's in the record, in this order.
  std::span<const TJWLPropertyInfo> Properties;
  // What the record holds after this class's stored properties, read and written by hand.
  void (*ReadTail)(TJWLControl& control, TJWLReader& reader, uint32_t version) = nullptr;
  void (*WriteTail)(const TJWLControl& control, TJWLWriter& writer) = nullptr;

  // True when this class or one of its ancestors has the name (case-insensitive).
  bool InheritsFrom(std::string_view className) const;
  // The scriptable property of that name, from this class up; null when none has it.
  const TJWLPropertyInfo* FindProperty(std::string_view name, uint8_t flag) const;
  // The classes from the base down to this one.
  std::vector<const TJWLControlClass*> Lineage() const;
};

template <class TControl>
std::unique_ptr<TJWLControl> JWLCreateControl(TJWLGuiEngine& engine) {
  return std::make_unique<TControl>(engine);
}

class TJWLControlFactory {
 public:
  // Every class the engine itself defines.
  static TJWLControlFactory Standard();

  void Add(const TJWLControlClass& controlClass);
  // The first class registered under the name (case-insensitive); null when none.
  const TJWLControlClass* Find(std::string_view className) const;
  // A new control added at the end of parent's children; null when the name is not registered.
  TJWLControl* CreateControl(std::string_view className, TJWLGuiEngine& engine, TJWLContainer& parent) const;
  size_t Count() const { return FClasses.size(); }
  std::span<const TJWLControlClass* const> List() const { return FClasses; }

 private:
  std::vector<const TJWLControlClass*> FClasses;
};
