// The script fixture and the registry-style test class.
#include "script_fixture.h"

#include "engine/graphics/jwlText.h"
#include "engine/script/jwlScriptProperty.h"

#include <stdexcept>

TScriptFixture::TScriptFixture() {
  // Both callbacks capture this, so script reports land in the fixture's vectors instead of taking
  // the logging path used when OnError is unset.
  Script.OnError = [this](TJWLScript&, const std::string& message) { Errors.push_back(message); };
  Script.OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
}

void TScriptFixture::Run(std::string_view text) {
  // Counting before the run lets the failure message show only an error raised by this text, not
  // one left over from earlier.
  const size_t errors = Errors.size();
  EXPECT_TRUE(Script.RunString(text)) << (Errors.size() > errors ? Errors.back() : "") << "\nin: " << text;
  // Every run must leave the Lua stack empty, which catches bindings that push or pop the wrong
  // number of values.
  EXPECT_EQ(lua_gettop(L), 0);
}

std::string TScriptFixture::Fail(std::string_view text) {
  // Errors is cleared so the single-error check counts only this run. The empty-string fallback
  // still gives a value when no error was reported.
  Errors.clear();
  EXPECT_FALSE(Script.RunString(text)) << text;
  EXPECT_EQ(lua_gettop(L), 0);
  EXPECT_EQ(Errors.size(), 1u) << text;
  return Errors.empty() ? std::string() : Errors.back();
}

void TScriptFixture::SetGlobal(const char* name) { lua_setglobal(L, name); }

void TScriptFixture::ExpectErrors(std::initializer_list<TErrorCase> cases) {
  for (const TErrorCase& c : cases) EXPECT_EQ(Fail(c.Script), std::string("[string \"Test\"]:1: ") + c.Error);
}

// [SECTION] TTestGauge

const std::vector<TTestPropertyInfo>& TTestGauge::Properties() {
  // The list is built once, on the first call, and shared by every gauge. Level must stay first
  // because SetLevel reads its range from the front entry. Mode's Words are indexed by its stored
  // value, ClassName has no setter, and SaveCount is stored but not scriptable.
  static const std::vector<TTestPropertyInfo> properties = {
      {.Name = "Level", .Type = tpInteger, .Get = [](const TTestGauge& g) { return TTestValue(g.Level()); },
       .Set = [](TTestGauge& g, const TTestValue& v) { g.SetLevel(std::get<int64_t>(v)); },
       .Default = int64_t{50}, .Minimum = 0, .Maximum = 100},
      {.Name = "Speed", .Type = tpNumber, .Get = [](const TTestGauge& g) { return TTestValue(g.Speed); },
       .Set = [](TTestGauge& g, const TTestValue& v) { g.Speed = std::get<double>(v); }, .Default = 1.5},
      {.Name = "Visible", .Type = tpBoolean, .Get = [](const TTestGauge& g) { return TTestValue(g.Visible); },
       .Set = [](TTestGauge& g, const TTestValue& v) { g.Visible = std::get<bool>(v); }, .Default = true},
      {.Name = "Caption", .Type = tpString, .Get = [](const TTestGauge& g) { return TTestValue(g.Caption); },
       .Set = [](TTestGauge& g, const TTestValue& v) { g.Caption = std::get<std::string>(v); },
       .Default = std::string("Gauge")},
      {.Name = "Mode", .Type = tpEnumeration, .Get = [](const TTestGauge& g) { return TTestValue(g.Mode); },
       .Set = [](TTestGauge& g, const TTestValue& v) { g.Mode = std::get<int64_t>(v); }, .Default = int64_t{0},
       .Words = {"Slow", "Fast"}, .Version = 3},
      {.Name = "ClassName", .Type = tpString,
       .Get = [](const TTestGauge&) { return TTestValue(std::string("Gauge")); }, .Set = nullptr,
       .Default = std::string("Gauge"), .Flags = tfScriptable | tfDebug},
      {.Name = "SaveCount", .Type = tpInteger, .Get = [](const TTestGauge& g) { return TTestValue(g.SaveCount); },
       .Set = [](TTestGauge& g, const TTestValue& v) { g.SaveCount = std::get<int64_t>(v); },
       .Default = int64_t{0}, .Flags = tfStored, .Version = 2},
  };
  return properties;
}

TTestGauge::TTestGauge() {
  // Each property with a setter gets its default, so Level reaches 50 through SetLevel and its
  // range check. ClassName has no setter and is skipped.
  for (const TTestPropertyInfo& info : Properties())
    if (info.Set) info.Set(*this, info.Default);
}

void TTestGauge::SetLevel(int64_t level) {
  const TTestPropertyInfo& info = Properties().front();
  // The bounds are inclusive: 0 and 100 pass, while -1 and 101 throw. The exception's text is what
  // a script sees as the error.
  if (level < info.Minimum || level > info.Maximum) throw std::out_of_range("Level out of range");
  FLevel = level;
}

namespace {

// Lookup ignores case and skips entries without tfScriptable, so SaveCount is invisible to
// scripts. A null result means not scriptable.
const TTestPropertyInfo* FindScriptable(std::string_view name) {
  for (const TTestPropertyInfo& info : TTestGauge::Properties())
    if ((info.Flags & tfScriptable) && JWLSameText(info.Name, name)) return &info;
  return nullptr;
}

}  // namespace

bool TTestGauge::PushProperty(TJWLScriptProperty& prop) {
  const TTestPropertyInfo* info = FindScriptable(prop.Name());
  if (!info) return false;
  // The getter's variant alternative must match the declared Type, or std::get throws.
  const TTestValue value = info->Get(*this);
  switch (info->Type) {
    case tpBoolean: prop.pushBoolean(std::get<bool>(value)); break;
    case tpInteger: prop.pushInteger(std::get<int64_t>(value)); break;
    case tpNumber: prop.pushNumber(std::get<double>(value)); break;
    case tpString: prop.pushString(std::get<std::string>(value)); break;
    // The stored integer indexes Words, so Mode 1 pushes "Fast". A value outside the list makes
    // at() throw.
    case tpEnumeration: prop.pushString(info->Words.at(static_cast<size_t>(std::get<int64_t>(value)))); break;
  }
  return true;
}

bool TTestGauge::ReadProperty(TJWLScriptProperty& prop) {
  const TTestPropertyInfo* info = FindScriptable(prop.Name());
  // A read-only entry reports false just like an unknown name, and the caller turns that into the
  // not-scriptable error.
  if (!info || !info->Set) return false;
  switch (info->Type) {
    case tpBoolean: info->Set(*this, prop.toBoolean()); break;
    // The value is truncated, so 99.9 becomes 99, before SetLevel checks its range.
    case tpInteger: info->Set(*this, prop.toInteger()); break;
    case tpNumber: info->Set(*this, prop.toNumber()); break;
    case tpString: info->Set(*this, prop.toString()); break;
    case tpEnumeration: {
      const std::string word = prop.toString();
      // Words compare without regard to case, so 'FAST' stores 1. No match throws a message naming
      // the property, such as "Warp" is not a Mode.
      for (size_t value = 0; value < info->Words.size(); ++value) {
        if (!JWLSameText(info->Words[value], word)) continue;
        info->Set(*this, static_cast<int64_t>(value));
        return true;
      }
      throw std::invalid_argument("\"" + word + "\" is not a " + info->Name);
    }
  }
  return true;
}

namespace {

// This is declared ahead because the handlers below call it, and the kind it checks against refers
// to those handlers.
TTestGauge& CheckGauge(lua_State* L, int index);

int GaugeIndex(lua_State* L) { return JWLIndexProperty(L, CheckGauge(L, 1), ""); }

int GaugeNewIndex(lua_State* L) {
  JWLNewIndexProperty(L, CheckGauge(L, 1), "");
  return 0;
}

// TLuaGauge is the name a failed check reports, and GaugeIndex and GaugeNewIndex handle field
// reads and writes on gauge tables.
const TJWLScriptObjectKind kGauge = {"TLuaGauge", "this", &GaugeIndex, &GaugeNewIndex, {}};

TTestGauge& CheckGauge(lua_State* L, int index) {
  // The stored pointer is a TJWLScriptable, so it is cast back through that base, matching how
  // PushGauge stored it.
  return *static_cast<TTestGauge*>(static_cast<TJWLScriptable*>(JWLCheckScriptObject(L, index, kGauge)));
}

}  // namespace

void PushGauge(lua_State* L, TTestGauge* gauge) {
  // The gauge is cast to the base first, so the stored pointer is exactly the one CheckGauge casts
  // back from.
  JWLPushScriptObject(L, kGauge, static_cast<TJWLScriptable*>(gauge));
}
