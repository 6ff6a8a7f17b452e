// [Script][Property] TJWLScriptProperty: reading Lua values of every kind, and counting pushed values.
#include "script_fixture.h"

#include "engine/script/jwlScriptProperty.h"

#include <cmath>
#include <limits>

namespace {

using TPropertyTest = TScriptFixture;

// Each row gives a Lua literal and what each reader must return for it. Integers truncate toward
// zero, numeric strings convert, and other strings and tables give 0. Only nil and false read as
// false, and infinite or too-large values clamp to the int64 limits.
TEST_F(TPropertyTest, ReadersConvertEveryKindOfValue) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const struct {
    const char* Value;
    double Number;
    int64_t Integer;
    const char* Text;
    bool Boolean;
  } cases[] = {
      {"nil", 0, 0, "", false},
      {"false", 0, 0, "", false},
      {"true", 0, 0, "", true},
      {"3.9", 3.9, 3, "3.9", true},
      {"-3.9", -3.9, -3, "-3.9", true},
      {"'12'", 12, 12, "12", true},
      {"'Grüße'", 0, 0, "Grüße", true},
      {"4278255360", 4278255360.0, 4278255360, "4278255360", true},  // a packed colour keeps its bits
      {"1/0", INFINITY, kMax, "inf", true},
      {"-1/0", -INFINITY, kMin, "-inf", true},
      {"1e300", 1e300, kMax, "1e+300", true},
      {"{}", 0, 0, "", true},
  };
  for (const auto& c : cases) {
    Run(std::string("Value = ") + c.Value);
    lua_getglobal(L, "Value");
    const int type = lua_type(L, -1);
    // The property is given the value's absolute slot, so the reads below use that slot rather
    // than whatever is on top.
    TJWLScriptProperty prop(L, "Value", lua_gettop(L));
    EXPECT_EQ(prop.toNumber(), c.Number) << c.Value;
    EXPECT_EQ(prop.toInteger(), c.Integer) << c.Value;
    EXPECT_EQ(prop.toString(), c.Text) << c.Value;
    EXPECT_EQ(prop.toBoolean(), c.Boolean) << c.Value;
    EXPECT_EQ(lua_type(L, prop.LuaIndex()), type) << c.Value << ": reading must not change the value";
    lua_settop(L, 0);
  }
  // NaN is unequal to itself, so it cannot be a table row. It must read back as NaN and convert to
  // integer 0.
  Run("Value = 0/0");
  lua_getglobal(L, "Value");
  TJWLScriptProperty nan(L, "Value", 1);
  EXPECT_TRUE(std::isnan(nan.toNumber()));
  EXPECT_EQ(nan.toInteger(), 0);
  lua_settop(L, 0);
}

// An explicit index reads that slot. No argument, or ValueIndex, reads the slot given to the
// constructor, here 1, so the argument-free toPointer reads the number and gets null.
TEST_F(TPropertyTest, ReadersTakeAnExplicitIndexOrTheValueIndex) {
  lua_pushnumber(L, 1);
  lua_pushlightuserdata(L, this);
  TJWLScriptProperty prop(L, "Pair", 1);
  EXPECT_EQ(prop.toNumber(), 1);
  EXPECT_EQ(prop.toNumber(TJWLScriptProperty::ValueIndex), 1);
  EXPECT_EQ(prop.toPointer(2), this);
  EXPECT_EQ(prop.toPointer(), nullptr);
  lua_settop(L, 0);
}

TEST_F(TPropertyTest, StackDeltaCountsPushedValues) {
  lua_pushnil(L);
  // Without an index the property takes the current top, 1 here, as the base that StackDelta
  // counts from.
  TJWLScriptProperty prop(L, "Values");
  EXPECT_EQ(prop.LuaTop(), 1);
  prop.pushInteger(-7);
  prop.pushString("€");
  // Passing true also moves the base to the current top, so the plain call right after counts 0,
  // and the four pushes after that count 4.
  EXPECT_EQ(prop.StackDelta(true), 2);
  EXPECT_EQ(prop.StackDelta(), 0);
  prop.pushBoolean(true);
  prop.pushNil();
  prop.pushNumber(0.5);
  prop.pushPointer(this);
  EXPECT_EQ(prop.StackDelta(), 4);
  // Pushed values sit above the nil in slot 1: -7 in slot 2, "€" in 3, then true, nil and 0.5 in 4
  // to 6, and the pointer in 7.
  EXPECT_EQ(prop.toInteger(2), -7);
  EXPECT_EQ(prop.toString(3), "€");
  EXPECT_EQ(lua_tostring(L, 3), std::string("\x80"));  // Lua holds it in the 8-bit code page
  EXPECT_EQ(prop.toPointer(7), this);
  lua_settop(L, 0);
}

}  // namespace
