// The debug dump.
#include "engine/gui/jwlGuiDump.h"

#include "engine/gui/jwlGuiContainer.h"

namespace {

// Properties are taken from each class in the lineage, but only those flagged pfDebug. Each level
// of children is indented four more spaces.
void Dump(const TJWLControl& control, const std::string& indent, std::string& text) {
  text += indent + std::string(control.ClassInfo().Name) + " " + control.Name() + "\n";
  for (const TJWLControlClass* c : control.ClassInfo().Lineage())
    for (const TJWLPropertyInfo& info : c->Properties)
      if (info.Flags & pfDebug)
        text += indent + "  " + std::string(info.Name) + " = " + JWLPropertyText(info, info.Get(control)) + "\n";
  // Only containers have children, so other controls end their branch here.
  if (const auto* container = dynamic_cast<const TJWLContainer*>(&control))
    for (const auto& child : container->Controls()) Dump(*child, indent + "    ", text);
}

}  // namespace

std::string JWLDumpControl(const TJWLControl& control) {
  std::string text;
  Dump(control, "", text);
  return text;
}
