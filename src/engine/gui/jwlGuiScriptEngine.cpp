// The engine binding: "Cursor", "Hover" and "Modal" to read, "Load" and "Focused" to call.
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiScriptObjects.h"
#include "engine/script/jwlScriptObject.h"
#include "engine/script/jwlScriptPicture.h"

#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* kPrefix = "GuiEngine.";

// Only three keys can be read; any other key throws a property error named "GuiEngine." plus the
// key.
int Index(lua_State* L) {
  TJWLGuiEngine& engine = JWLCheckEngine(L, 1);
  const std::string key = JWLToText(L, 2);
  if (JWLSameText(key, "Cursor")) JWLPushPicture(L, &engine.Project().Cursor);
  else if (JWLSameText(key, "Hover")) JWLPushControl(L, engine.Hover());
  else if (JWLSameText(key, "Modal")) JWLPushControl(L, engine.GetModal());
  else throw EJWLPropertyError(kPrefix + key);
  return 1;
}

// Every assignment to the engine object throws.
int NewIndex(lua_State* L) {
  JWLCheckEngine(L, 1);
  throw EJWLPropertyError(kPrefix + JWLToText(L, 2));
}

int Load(lua_State* L) {
  TJWLGuiEngine& engine = JWLCheckEngine(L, 1);
  // The script's path is appended to the program folder as it is, with no separator added.
  const std::string fileName = engine.ProgramFolder() + JWLCheckString(L, 2);
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) throw std::runtime_error("Lua_EngineLoad: Could not find file");
  // The load is only requested once the file is found to exist.
  engine.RequestLoad(fileName);
  return 0;
}

int Focused(lua_State* L) {
  JWLPushControl(L, JWLCheckEngine(L, 1).Focused());
  return 1;
}

constexpr TJWLLuaMethod kMethods[] = {{"Load", &Load}, {"Focused", &Focused}};
const TJWLScriptObjectKind kEngine = {"TLuaEngine", "this", &Index, &NewIndex, kMethods};

}  // namespace

void JWLPushEngine(lua_State* L, TJWLGuiEngine* engine) { JWLPushScriptObject(L, kEngine, engine); }

// Only the object's kind is checked, not whether the engine is still live.
TJWLGuiEngine& JWLCheckEngine(lua_State* L, int index) {
  return *static_cast<TJWLGuiEngine*>(JWLCheckScriptObject(L, index, kEngine));
}
