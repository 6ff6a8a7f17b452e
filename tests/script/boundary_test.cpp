// [Script][Boundary] C++ exceptions thrown inside functions Lua calls become Lua errors, after every C++
// object of the call is gone.
#include "script_fixture.h"

#include "engine/script/jwlScriptProperty.h"
#include "engine/script/jwlScriptStrings.h"

#include <string>

namespace {

// Counts live instances and owns heap memory, so a skipped destructor shows as a count and as a leak.
struct TTracked {
  static inline int Live = 0;
  std::string Payload = std::string(256, 'x');
  TTracked() { ++Live; }
  ~TTracked() { --Live; }
};

class TBoundaryTest : public TScriptFixture {
 protected:
  void SetUp() override {
    TTracked::Live = 0;
    PushGauge(L, &Gauge);
    SetGlobal("Gauge");
  }
  TTestGauge Gauge;
};

TEST_F(TBoundaryTest, SetterThatThrowsBecomesALuaErrorAndTheScriptGoesOn) {
  Run("function Bump() Gauge.Level = 500 end");
  // Many times over: a message or exception left behind would add up under the leak checker.
  for (int round = 0; round < 200; ++round) {
    EXPECT_EQ(Fail("Before = 1\nGauge.Level = 500"), "[string \"Test\"]:2: Level out of range");
    EXPECT_THROW(Script.CallFunction("Bump"), EJWLScriptError);
  }
  EXPECT_EQ(Gauge.Level(), 50);
  Run("Gauge.Level = 75 Print(Before, Gauge.Level)");
  EXPECT_EQ(Printed, (std::vector<std::string>{"1", "75"}));
}

// Bodies that fail while holding objects with destructors, in the three ways a call can fail.
int FailsOnArgument(lua_State* L) {
  TTracked held;
  JWLCheckNumber(L, 1);
  return 0;
}

int FailsInNestedCall(lua_State* L) {
  TTracked held;
  TJWLScript::Find(L)->CallFunction("Broken");
  return 0;
}

int ThrowsSomethingElse(lua_State*) {
  TTracked held;
  throw 42;
}

TEST_F(TBoundaryTest, LuaErrorInsideACallRunsEveryDestructor) {
  Script.RegisterFunction("FailsOnArgument", &FailsOnArgument);
  Script.RegisterFunction("FailsInNestedCall", &FailsInNestedCall);
  Script.RegisterFunction("ThrowsSomethingElse", &ThrowsSomethingElse);
  Run("function Broken()\n  local t = nil\n  return t.x\nend");
  ExpectErrors({
      {"FailsOnArgument()", "bad argument #1 to 'FailsOnArgument' (number expected, got no value)"},
      {"FailsOnArgument('x')", "bad argument #1 to 'FailsOnArgument' (number expected, got string)"},
      {"FailsInNestedCall()", "[string \"Test\"]:3: attempt to index local 't' (a nil value)"},
      {"ThrowsSomethingElse()", "Unknown exception"},
  });
  EXPECT_EQ(TTracked::Live, 0);
}

TEST_F(TBoundaryTest, MethodCallsNumberArgumentsWithoutSelf) {
  std::vector<std::string> items;
  JWLPushStrings(L, &items);
  SetGlobal("Items");
  ExpectErrors({
      {"Items:Insert()", "bad argument #1 to 'Insert' (number expected, got no value)"},
      {"Items:Insert(0, {})", "bad argument #2 to 'Insert' (string expected, got table)"},
  });
  EXPECT_TRUE(items.empty());
}

int Seven(lua_State* L) {
  lua_pushnumber(L, 7);
  return 1;
}

TEST_F(TBoundaryTest, PushedFunctionsReadBackAsTheirBody) {
  TJWLScriptProperty prop(L, "Handler");
  prop.pushFunction(&Seven);
  EXPECT_EQ(prop.toFunction(-1), &Seven);
  SetGlobal("Handler");
  EXPECT_EQ(Script.CallFunction("Handler"), 7);
  Run("function Plain() end");
  lua_getglobal(L, "Plain");
  lua_getglobal(L, "Print");
  EXPECT_EQ(prop.toFunction(-2), nullptr);
  EXPECT_NE(prop.toFunction(-1), nullptr);  // Print goes through the same guard
  lua_settop(L, 0);
}

}  // namespace
