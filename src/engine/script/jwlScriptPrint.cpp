// "Print" and "Include", and the text of values and tables.
#include "engine/script/jwlScriptPrint.h"

#include "engine/script/jwlScripting.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Deeper tables, like tables that contain themselves, are left out rather than followed.
constexpr size_t kMaxTableDepth = 64;

// Called here only on boolean values.
const char* BooleanText(lua_State* L, int index) { return lua_toboolean(L, index) ? "true" : "false"; }

// False for keys that are not shown (neither boolean, number nor string).
bool KeyText(lua_State* L, int index, std::string& text) {
  // Boolean and number keys are bracketed, so key 1 shows as [1] while the string key "1" shows as
  // 1.
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: text = std::string("[") + BooleanText(L, index) + "]"; return true;
    case LUA_TNUMBER: text = "[" + JWLNumberText(lua_tonumber(L, index)) + "]"; return true;
    case LUA_TSTRING: text = JWLToText(L, index); return true;
    default: return false;
  }
}

// One "key=value" line per pair, nested tables indented by two more spaces. path holds the tables
// being written, outermost first.
std::string TableText(lua_State* L, int index, const std::string& indent, std::vector<const void*>& path) {
  // Each level keeps its key and value on the stack while deeper levels run, so the room is
  // checked at every level. A shortage throws rather than raising a Lua error.
  if (!lua_checkstack(L, 3)) throw std::runtime_error("stack overflow");
  // The table's address identifies it for the cycle test below.
  path.push_back(lua_topointer(L, index));
  std::string text;
  std::string key;
  lua_pushnil(L);
  // index must be absolute, because the stack grows while the pairs are walked.
  while (lua_next(L, index)) {
    if (KeyText(L, -2, key)) {
      switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN: text += indent + key + "=" + BooleanText(L, -1) + "\r\n"; break;
        case LUA_TNUMBER: text += indent + key + "=" + JWLNumberText(lua_tonumber(L, -1)) + "\r\n"; break;
        case LUA_TSTRING: text += indent + key + "=\"" + JWLToText(L, -1) + "\"\r\n"; break;
        case LUA_TTABLE:
          // A table that is an ancestor in path (a cycle) or that lies beyond kMaxTableDepth is
          // dropped together with its key. A table reached again through a different branch is
          // written again.
          if (path.size() < kMaxTableDepth && std::find(path.begin(), path.end(), lua_topointer(L, -1)) == path.end())
            text += indent + key + " = {\r\n" + TableText(L, lua_gettop(L), indent + "  ", path) + indent + "}\r\n";
          break;
        default: break;
      }
    }
    // Only the value is popped, so lua_next can continue from the key.
    lua_pop(L, 1);
  }
  path.pop_back();
  return text;
}

}  // namespace

std::string JWLValueText(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNONE: return "none";
    case LUA_TNIL: return "nil";
    case LUA_TBOOLEAN: return BooleanText(L, index);
    case LUA_TLIGHTUSERDATA: return "[LIGHTUSERDATA]";
    case LUA_TNUMBER: return JWLNumberText(lua_tonumber(L, index));
    case LUA_TSTRING: return JWLToText(L, index);
    case LUA_TTABLE: {
      std::vector<const void*> path;
      // Makes a negative index absolute before TableText pushes anything: with a top of 5, index
      // -1 becomes 5.
      const int absolute = index > 0 ? index : lua_gettop(L) + index + 1;
      // The opening is "{\r" alone, while every pair line ends in "\r\n".
      return "{\r" + TableText(L, absolute, "", path) + "}";
    }
    case LUA_TFUNCTION: return "[FUNCTION]";
    case LUA_TUSERDATA: return "[USERDATA]";
    case LUA_TTHREAD: return "[THREAD]";
    default: return {};
  }
}

int JWLScriptPrint(lua_State* L) {
  TJWLScript* script = TJWLScript::Find(L);
  if (!script || !script->OnPrint) return 0;
  // lua_gettop stays the same across the loop, because JWLValueText leaves the stack as it found
  // it. Nothing is sent when no live script owns the state.
  for (int argument = 1; argument <= lua_gettop(L); ++argument) script->OnPrint(*script, JWLValueText(L, argument));
  return 0;
}

int JWLScriptInclude(lua_State* L) {
  TJWLScript* script = TJWLScript::Find(L);
  if (!script || !script->OnInclude) return 0;
  // An argument that is neither a string nor a number is sent as "".
  for (int argument = 1; argument <= lua_gettop(L); ++argument) script->OnInclude(*script, JWLToText(L, argument));
  return 0;
}
