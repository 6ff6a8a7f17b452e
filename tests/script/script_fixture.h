// A script that keeps what it reports, and a small scriptable class declared through one property list
// the way the control registry declares its classes.
#pragma once

#include "engine/script/jwlScriptObject.h"
#include "engine/script/jwlScriptable.h"
#include "engine/script/jwlScripting.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TScriptFixture : public ::testing::Test {
 protected:
  TScriptFixture();

  // Runs text, which must succeed, and leaves the stack as it found it.
  void Run(std::string_view text);
  // Runs text, which must fail with exactly one reported error, and returns that error.
  std::string Fail(std::string_view text);
  // Pops the value on top of the stack into a global.
  void SetGlobal(const char* name);

  struct TErrorCase {
    const char* Script;
    const char* Error;  // after "[string \"Test\"]:1: ", where the failing line is
  };
  // Each script must fail with its error.
  void ExpectErrors(std::initializer_list<TErrorCase> cases);

  TJWLScript Script{"Test"};
  lua_State* L = Script.LuaState();
  std::vector<std::string> Errors;
  std::vector<std::string> Printed;
};

// [SECTION] A registry-style test class

using TTestValue = std::variant<bool, int64_t, double, std::string>;
enum TTestPropertyType { tpBoolean, tpInteger, tpNumber, tpString, tpEnumeration };
enum TTestPropertyFlag : unsigned { tfStored = 1, tfScriptable = 2, tfDebug = 4 };

class TTestGauge;

// One entry of a class's property list: what the file reader, the script binding and a debug dump
// would all walk.
struct TTestPropertyInfo {
  const char* Name;
  TTestPropertyType Type;
  std::function<TTestValue(const TTestGauge&)> Get;
  std::function<void(TTestGauge&, const TTestValue&)> Set;  // empty for read-only properties
  TTestValue Default;
  double Minimum = 0, Maximum = 0;  // for numbers, when Maximum > Minimum
  std::vector<std::string> Words;   // for enumerations, by value
  unsigned Flags = tfStored | tfScriptable;
  int Version = 1;  // the record version that introduced the property
};

class TTestGauge : public TJWLScriptable {
 public:
  static const std::vector<TTestPropertyInfo>& Properties();

  TTestGauge();

  int64_t Level() const { return FLevel; }
  // Throws std::out_of_range outside the property's range.
  void SetLevel(int64_t level);
  double Speed = 0;
  bool Visible = false;
  std::string Caption;
  int64_t Mode = 0;
  int64_t SaveCount = 0;

  bool PushProperty(TJWLScriptProperty& prop) override;
  bool ReadProperty(TJWLScriptProperty& prop) override;

 private:
  int64_t FLevel = 0;
};

// Gauges in Lua, through the same field routing every property object uses.
void PushGauge(lua_State* L, TTestGauge* gauge);
