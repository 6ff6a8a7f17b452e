// The control binding: its check function, its field access and its methods.
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiScriptObjects.h"
#include "engine/script/jwlScriptObject.h"
#include "engine/script/jwlScriptProperty.h"

#include <stdexcept>

namespace {

// Each binding takes the control as argument 1 and returns how many results it left on the Lua
// stack.
int Show(lua_State* L) {
  JWLCheckControl(L, 1).SetVisible(true);
  return 0;
}

int Hide(lua_State* L) {
  JWLCheckControl(L, 1).SetVisible(false);
  return 0;
}

int Focus(lua_State* L) {
  JWLCheckControl(L, 1).Focus();
  return 0;
}

// Animation arguments left out read as 0.
float Number(lua_State* L, int argument) { return static_cast<float>(lua_tonumber(L, argument)); }

int FadeIn(lua_State* L) {
  const auto duration = static_cast<float>(JWLCheckNumber(L, 2));
  // Fades from alpha 0 to 1 with no delay over the duration; a non-numeric argument 2 is an error.
  JWLCheckControl(L, 1).Animation().AnimateAlpha(0, 1, 0, duration, true);
  return 0;
}

int FadeOut(lua_State* L) {
  const auto duration = static_cast<float>(JWLCheckNumber(L, 2));
  JWLCheckControl(L, 1).Animation().AnimateAlpha(1, 0, 0, duration, true);
  return 0;
}

int AnimatePosition(lua_State* L) {
  // Arguments 2 to 7 are passed in order as the two points and the last two numbers.
  JWLCheckControl(L, 1).Animation().AnimatePosition({Number(L, 2), Number(L, 3)}, {Number(L, 4), Number(L, 5)},
                                                    Number(L, 6), Number(L, 7), false);
  return 0;
}

int AnimateRotation(lua_State* L) {
  JWLCheckControl(L, 1).Animation().AnimateRotation(Number(L, 2), Number(L, 3), Number(L, 4), Number(L, 5));
  return 0;
}

int AnimateScale(lua_State* L) {
  JWLCheckControl(L, 1).Animation().AnimateScale(Number(L, 2), Number(L, 3), Number(L, 4), Number(L, 5));
  return 0;
}

int AnimateAlpha(lua_State* L) {
  JWLCheckControl(L, 1).Animation().AnimateAlpha(Number(L, 2), Number(L, 3), Number(L, 4), Number(L, 5), true);
  return 0;
}

int Play(lua_State* L) {
  JWLCheckControl(L, 1).Play();
  return 0;
}

// Lookup order is Parent, the four method names, children by name, then properties, so a child
// named "Show" is hidden by the method.
int Index(lua_State* L) {
  TJWLControl& control = JWLCheckControl(L, 1);
  const std::string key = JWLToText(L, 2);
  if (JWLSameText(key, "Parent")) {
    JWLPushControl(L, control.Parent());
    return 1;
  }
  // Only these four names are matched here.
  for (const auto& [name, body] : {std::pair{"Show", &Show}, std::pair{"Hide", &Hide}, std::pair{"FadeOut", &FadeOut},
                                   std::pair{"FadeIn", &FadeIn}}) {
    if (!JWLSameText(key, name)) continue;
    JWLPushFunction(L, body);
    return 1;
  }
  if (const auto* container = dynamic_cast<const TJWLContainer*>(&control)) {
    // Only containers are searched for a child with the key's name.
    if (TJWLControl* child = container->Controls().Find(key)) {
      JWLPushControl(L, child);
      return 1;
    }
  }
  // The empty string is passed as the prefix for property lookups.
  return JWLIndexProperty(L, control, "");
}

int NewIndex(lua_State* L) {
  TJWLControl& control = JWLCheckControl(L, 1);
  // Function values are stored raw on the object rather than sent to a property; lua_settop drops
  // extra arguments so the key and value are the top two slots.
  if (lua_isfunction(L, 3)) {
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
  }
  JWLNewIndexProperty(L, control, "");
  return 0;
}

constexpr TJWLLuaMethod kMethods[] = {{"Show", &Show},
                                      {"Hide", &Hide},
                                      {"Focus", &Focus},
                                      {"FadeIn", &FadeIn},
                                      {"FadeOut", &FadeOut},
                                      {"AnimatePosition", &AnimatePosition},
                                      {"AnimateRotation", &AnimateRotation},
                                      {"AnimateScale", &AnimateScale},
                                      {"AnimateAlpha", &AnimateAlpha},
                                      {"Play", &Play}};
const TJWLScriptObjectKind kControl = {"TLuaControl", "this", &Index, &NewIndex, kMethods};

}  // namespace

void JWLPushControl(lua_State* L, TJWLControl* control) { JWLPushScriptObject(L, kControl, control); }

TJWLControl& JWLCheckControl(lua_State* L, int index) {
  auto* control = static_cast<TJWLControl*>(JWLCheckScriptObject(L, index, kControl));
  const TJWLGuiEngine* engine = TJWLGuiEngine::FromLua(L);
  // The pointer from Lua is checked against the engine's live controls, so a script holding a
  // destroyed control gets an error instead of a dangling reference.
  if (!engine || !engine->IsLive(control)) throw std::runtime_error("The control no longer exists.");
  return *control;
}
