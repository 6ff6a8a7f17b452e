// Fuzzes what scripts do to script objects: writes, reads and method calls with arbitrary values on a
// string list, a picture and a property object. Every failure must come back as a script error, with
// the Lua stack balanced and the objects' own rules kept.
#include "engine/graphics/jwlText.h"
#include "engine/script/jwlScriptObject.h"
#include "engine/script/jwlScriptPicture.h"
#include "engine/script/jwlScriptProperty.h"
#include "engine/script/jwlScriptStrings.h"
#include "engine/script/jwlScriptable.h"
#include "engine/script/jwlScripting.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One property of each kind the conversions serve; the setter of Count refuses values out of range.
class TFuzzObject : public TJWLScriptable {
 public:
  // One field per conversion kind; Color is kept unsigned but goes through the integer
  // conversions.
  int32_t Count = 0;
  double Ratio = 0;
  bool Flag = false;
  std::string Text;
  uint32_t Color = 0;

  // Returns false for a name this object does not hold, leaving the lookup to the caller.
  bool PushProperty(TJWLScriptProperty& prop) override {
    const std::string& name = prop.Name();
    if (JWLSameText(name, "Count")) prop.pushInteger(Count);
    else if (JWLSameText(name, "Ratio")) prop.pushNumber(Ratio);
    else if (JWLSameText(name, "Flag")) prop.pushBoolean(Flag);
    else if (JWLSameText(name, "Text")) prop.pushString(Text);
    else if (JWLSameText(name, "Color")) prop.pushInteger(Color);
    else return false;
    return true;
  }
  bool ReadProperty(TJWLScriptProperty& prop) override {
    const std::string& name = prop.Name();
    // Count goes through SetCount, whose exception must come back to the script as an error with
    // Count unchanged.
    if (JWLSameText(name, "Count")) SetCount(prop.toInteger());
    else if (JWLSameText(name, "Ratio")) Ratio = prop.toNumber();
    else if (JWLSameText(name, "Flag")) Flag = prop.toBoolean();
    else if (JWLSameText(name, "Text")) Text = prop.toString();
    else if (JWLSameText(name, "Color")) Color = static_cast<uint32_t>(prop.toInteger());
    else return false;
    return true;
  }

 private:
  // The bounds are inclusive: 1000 is stored and 1001 throws.
  void SetCount(int64_t count) {
    if (count < -1000 || count > 1000) throw std::out_of_range("Count out of range");
    Count = static_cast<int32_t>(count);
  }
};

// Declared first because kObject needs both addresses, and both reach kObject through CheckObject.
int ObjectIndex(lua_State* L);
int ObjectNewIndex(lua_State* L);
const TJWLScriptObjectKind kObject = {"TLuaFuzz", "this", &ObjectIndex, &ObjectNewIndex, {}};
// Argument 1 is the table in t[k], so the object must be of kObject's kind.
TJWLScriptable& CheckObject(lua_State* L) { return *static_cast<TJWLScriptable*>(JWLCheckScriptObject(L, 1, kObject)); }
int ObjectIndex(lua_State* L) { return JWLIndexProperty(L, CheckObject(L), ""); }
int ObjectNewIndex(lua_State* L) {
  JWLNewIndexProperty(L, CheckObject(L), "");
  return 0;
}

// Reads the fuzz bytes in order; once they run out, every byte is 0, so values are still made from
// short input.
class TInput {
 public:
  TInput(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
  bool AtEnd() const { return FPosition >= FSize; }
  uint8_t Byte() { return AtEnd() ? 0 : FData[FPosition++]; }
  double Number() {
    uint8_t bytes[sizeof(double)] = {};
    for (uint8_t& byte : bytes) byte = Byte();
    double value;
    // The eight bytes are taken as raw bits, so NaN, infinities and denormals all come up.
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  std::string Text() {
    std::string text;
    // The length is 0 to 23: a first byte of 50 gives 2 characters.
    for (size_t length = Byte() % 24; length > 0; --length) text += static_cast<char>(Byte());
    return text;
  }

 private:
  const uint8_t* FData;
  size_t FSize;
  size_t FPosition = 0;
};

const char* const kTargets[] = {"Items", "Pic", "Obj"};
// "count" and "IMAGE" are the other spellings of Count and Image; Add through Clear are the names
// Call invokes.
const char* const kKeys[] = {"Count", "Image", "Pattern", "Ratio", "Flag", "Text", "Color", "Add",
                             "Insert", "Delete", "IndexOf", "Clear", "count", "IMAGE"};

void PushValue(lua_State* L, TInput& input) {
  // Cases 6, 7 and 8 all reach the default, so a third of the choices push one of the three
  // objects.
  switch (input.Byte() % 9) {
    case 0: lua_pushnil(L); break;
    case 1: lua_pushboolean(L, input.Byte() & 1); break;
    case 2: lua_pushnumber(L, input.Number()); break;
    case 3: lua_pushnumber(L, static_cast<int8_t>(input.Byte())); break;
    case 4: {
      const std::string text = input.Text();  // raw bytes: Lua strings are 8-bit
      lua_pushlstring(L, text.data(), text.size());
      break;
    }
    case 5: lua_newtable(L); break;
    // This branch uses one more byte to pick the object.
    default: lua_getglobal(L, kTargets[input.Byte() % 3]); break;
  }
}

void PushKey(lua_State* L, TInput& input) {
  const uint8_t choice = input.Byte();
  // Bytes 0 to 199 pick one of the 14 names, so 13 gives "IMAGE"; 200 to 255 push any value as the
  // key.
  if (choice < 200)
    lua_pushstring(L, kKeys[choice % (sizeof kKeys / sizeof *kKeys)]);
  else
    PushValue(L, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLScript script("Fuzz");
  // Failed calls are the usual case here, and the handler drops their messages.
  script.OnError = [](TJWLScript&, const std::string&) {};
  lua_State* L = script.LuaState();
  std::vector<std::string> items;
  TFuzzObject picture, object;
  // Each push is taken off again by lua_setglobal, so the stack starts empty, as the check after
  // each step requires.
  JWLPushStrings(L, &items);
  lua_setglobal(L, "Items");
  JWLPushPicture(L, &picture);
  lua_setglobal(L, "Pic");
  JWLPushScriptObject(L, kObject, static_cast<TJWLScriptable*>(&object));
  lua_setglobal(L, "Obj");
  // Set ignores its second value and Get both values; Call passes both to the method.
  if (!script.RunString("function Set(t, k, v) t[k] = v end\n"
                        "function Get(t, k) return t[k] end\n"
                        "function Call(t, k, a, b) return t[k](t, a, b) end"))
    std::abort();

  const char* const actions[] = {"Set", "Get", "Call"};
  TInput input(data, size);
  // A step uses at least two bytes, and 256 steps bound the run on long input.
  for (int step = 0; step < 256 && !input.AtEnd(); ++step) {
    const char* action = actions[input.Byte() % 3];
    const char* target = kTargets[input.Byte() % 3];
    try {
      // The lambda reads its bytes only when it runs, so the input order is action, target, key,
      // then two values.
      script.CallFunction(action, [&](lua_State* state) {
        lua_getglobal(state, target);
        PushKey(state, input);
        PushValue(state, input);
        PushValue(state, input);
      });
    } catch (const EJWLScriptError&) {
    }
    // The stack must be back to empty whether the call succeeded or threw.
    if (lua_gettop(L) != 0) std::abort();
    // Count must stay within SetCount's range after any failed write, and the list stays within
    // twice the step limit.
    if (object.Count < -1000 || object.Count > 1000 || items.size() > 2 * 256) std::abort();
  }
  return 0;
}
