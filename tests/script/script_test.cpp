// [Script] TJWLScript: names and the list of live scripts, the empty standard library, errors with
// chunk and line, calls into global functions, and the registered functions.
#include "script_fixture.h"

#include "engine/script/jwlScriptPrint.h"
#include "platform/bsl_log.h"
#include "support/temp_dir.h"

#include <fstream>
#include <sstream>

namespace {

using TScriptTest = TScriptFixture;

std::string FileText(const std::string& fileName) {
  std::stringstream text;
  // The whole file is read into the string. A file that cannot be opened yields an empty string.
  text << std::ifstream(fileName).rdbuf();
  return text.str();
}

// Unnamed scripts are called "Script" plus a counter that earlier scripts have already advanced.
// The test therefore reads the first number and expects the next unnamed script to get that number
// plus one.
TEST(ScriptNames, UnnamedScriptsAreNumberedAndLiveScriptsAreFoundByState) {
  auto first = std::make_unique<TJWLScript>();
  TJWLScript second;
  TJWLScript named("Menu");
  // substr(6) skips the six letters of "Script".
  const int number = std::stoi(first->Name().substr(6));
  EXPECT_EQ(first->Name(), "Script" + std::to_string(number));
  EXPECT_EQ(second.Name(), "Script" + std::to_string(number + 1));
  EXPECT_EQ(named.Name(), "Menu");
  EXPECT_EQ(TJWLScript::Find(second.LuaState()), &second);
  EXPECT_EQ(TJWLScript::Find(named.LuaState()), &named);
  // The state pointer is kept only for comparison: once its script is destroyed, Find must no
  // longer return it.
  lua_State* gone = first->LuaState();
  first.reset();
  EXPECT_EQ(TJWLScript::Find(gone), nullptr);
}

TEST_F(TScriptTest, NoStandardLibraryIsReachable) {
  Run("Print(print, string, table, math, io, os, debug, package, coroutine, _G, require, module, loadfile, "
      "dofile, loadstring, load, pcall, xpcall, error, setmetatable, getmetatable, rawget, rawset, getfenv, "
      "setfenv, collectgarbage, newproxy, type, tostring)");
  // One "nil" is printed per argument, 29 in all.
  EXPECT_EQ(Printed, std::vector<std::string>(29, "nil"));
  // Even method syntax on a string fails, so the string library cannot be reached through string
  // values either.
  ExpectErrors({
      {"print('x')", "attempt to call global 'print' (a nil value)"},
      {"local s = string.format('%d', 1)", "attempt to index global 'string' (a nil value)"},
      {"local f = io.open('/etc/passwd')", "attempt to index global 'io' (a nil value)"},
      {"os.execute('true')", "attempt to index global 'os' (a nil value)"},
      {"local s = ('abc'):upper()", "attempt to index a string value"},
  });
}

TEST_F(TScriptTest, ErrorsNameChunkAndLineAndTheScriptKeepsWorking) {
  // A run error stops the chunk at the failing line but keeps what ran before it, so Early and A
  // exist and Late does not. The syntax error and the arithmetic error leave B and C unset.
  EXPECT_EQ(Fail("function Early() return 3 end\nA = 1\nlocal t = nil\nt.x = 1\nLate = 2"),
            "[string \"Test\"]:4: attempt to index local 't' (a nil value)");
  EXPECT_EQ(Fail("B = 1\nfunction (\n"), "[string \"Test\"]:2: '<name>' expected near '('");
  EXPECT_EQ(Fail("C = 1 + {}"), "[string \"Test\"]:1: attempt to perform arithmetic on a table value");
  Run("Print(Early(), A, Late, B, C)");
  EXPECT_EQ(Printed, (std::vector<std::string>{"3", "1", "nil", "nil", "nil"}));
}

TEST_F(TScriptTest, BlankTextIsIgnored) {
  // Blank text returns false without reporting any error.
  EXPECT_FALSE(Script.RunString(""));
  EXPECT_FALSE(Script.RunString(" \r\n\t "));
  EXPECT_TRUE(Errors.empty());
}

// With no OnError set, the script writes "Script error: " and the message to the log. The inner
// scope destroys the script before the log is closed and read.
TEST(ScriptErrors, WithoutOnErrorTheMessageIsLogged) {
  TTempDir folder;
  ASSERT_TRUE(log_Init(folder.Path("log.txt")));
  {
    TJWLScript script("Quiet");
    EXPECT_FALSE(script.RunString("\nnothing()"));
  }
  log_Close();
  const std::string log = FileText(folder.Path("log.txt"));
  EXPECT_NE(log.find("Script error: [string \"Quiet\"]:2: attempt to call global 'nothing' (a nil value)"),
            std::string::npos)
      << log;
}

TEST_F(TScriptTest, CallFunctionPassesArgumentsAndReturnsANumberResult) {
  Run("function Sum(a, b) return a + b end\n"
      "function Text() return 'x' end\n"
      "function Nothing() end\n"
      "function Huge() return 1e30 end\n"
      "function Broken() local t = nil return t.x end");
  // The arguments are pushed by the callback. 3 + 4.9 = 7.9 comes back truncated to 7, non-number
  // results give 0, and 1e30 clamps to the int maximum.
  EXPECT_EQ(Script.CallFunction("Sum", [](lua_State* L) {
    lua_pushnumber(L, 3);
    lua_pushnumber(L, 4.9);
  }), 7);
  EXPECT_EQ(Script.CallFunction("Text"), 0);
  EXPECT_EQ(Script.CallFunction("Nothing"), 0);
  EXPECT_EQ(Script.CallFunction("Huge"), std::numeric_limits<int>::max());
  EXPECT_TRUE(Script.IsFunction("Sum"));
  EXPECT_FALSE(Script.IsFunction("Missing"));
  // CallFunction throws EJWLScriptError for a failing or missing function, and such errors do not
  // reach OnError, as the empty Errors check below shows.
  try {
    Script.CallFunction("Broken");
    ADD_FAILURE() << "no error";
  } catch (const EJWLScriptError& error) {
    EXPECT_STREQ(error.what(), "[string \"Test\"]:5: attempt to index local 't' (a nil value)");
  }
  EXPECT_THROW(Script.CallFunction("Missing"), EJWLScriptError);
  // The stack must be empty even after a call that threw.
  EXPECT_EQ(lua_gettop(L), 0);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(TScriptTest, UpdateHookGetsTheFrameTimeAndFailsWithScriptError) {
  // CallUpdate returns false while no global Update exists. Otherwise it passes the frame time as
  // the only argument, so 0.25 + 0.5 prints 0.75.
  EXPECT_FALSE(Script.CallUpdate(0.25f));
  Run("Total = 0 function Update(dt) Total = Total + dt end");
  EXPECT_TRUE(Script.CallUpdate(0.25f));
  EXPECT_TRUE(Script.CallUpdate(0.5f));
  Run("Print(Total)");
  EXPECT_EQ(Printed.back(), "0.75");
  Run("function Update(dt) return dt .. {} end");
  try {
    Script.CallUpdate(0.5f);
    ADD_FAILURE() << "no error";
  } catch (const EJWLScriptError& error) {
    // Unlike CallFunction's message, this text carries the "Script error: " prefix.
    EXPECT_STREQ(error.what(), "Script error: [string \"Test\"]:1: attempt to concatenate a table value");
  }
  EXPECT_EQ(lua_gettop(L), 0);
}

class TCounter {
 public:
  int Add(lua_State* L) {
    // JWLCheckInteger raises the argument error when slot 1 is not a number, before FTotal
    // changes.
    FTotal += JWLCheckInteger(L, 1);
    lua_pushnumber(L, static_cast<lua_Number>(FTotal));
    return 1;
  }
  int64_t FTotal = 0;
};

TEST_F(TScriptTest, RegisteredMethodsCallTheirObject) {
  TCounter apples, pears;
  // Each registration binds its own object, so one method keeps separate totals: apples 2 + 3 and
  // pears 5.
  Script.RegisterFunction("AddApples", apples, &TCounter::Add);
  Script.RegisterFunction("AddPears", pears, &TCounter::Add);
  Run("AddApples(2) AddPears(5) Print(AddApples(3))");
  EXPECT_EQ(apples.FTotal, 5);
  EXPECT_EQ(pears.FTotal, 5);
  EXPECT_EQ(Printed, std::vector<std::string>{"5"});
  ExpectErrors({{"AddPears('many')", "bad argument #1 to 'AddPears' (number expected, got string)"}});
}

// [SECTION] Print

TEST_F(TScriptTest, PrintSendsOneTextPerValue) {
  // Light userdata, full userdata and a thread are made from C because scripts cannot create them
  // without the standard library.
  lua_pushlightuserdata(L, this);
  SetGlobal("Light");
  lua_newuserdata(L, 8);
  SetGlobal("Heavy");
  lua_newthread(L);
  SetGlobal("Thread");
  Run("Print(nil, true, false, 42, 0.5, -3, 1e100, 'text', 'Grüße', Print, function() end, Light, Heavy, Thread)");
  // Functions and the other reference types print as bracketed type names, and large numbers use
  // exponent form.
  EXPECT_EQ(Printed, (std::vector<std::string>{"nil", "true", "false", "42", "0.5", "-3", "1e+100", "text", "Grüße",
                                               "[FUNCTION]", "[FUNCTION]", "[LIGHTUSERDATA]", "[USERDATA]",
                                               "[THREAD]"}));
  // A slot beyond the empty stack reads as "none".
  EXPECT_EQ(JWLValueText(L, 1), "none");
}

TEST_F(TScriptTest, PrintWritesTablesPairByPair) {
  // A table prints as "{\r", then one key=value\r\n per pair, then "}". Strings are quoted,
  // numeric and boolean keys are bracketed, and nested tables indent two spaces per level.
  // Function values and table keys are left out, so those two tables print empty.
  const struct {
    const char* Table;
    const char* Text;
  } cases[] = {
      {"{}", "{\r}"},
      {"{10, 'b'}", "{\r[1]=10\r\n[2]=\"b\"\r\n}"},
      {"{name = 'Bo'}", "{\rname=\"Bo\"\r\n}"},
      {"{[true] = false}", "{\r[true]=false\r\n}"},
      {"{[2.5] = 1}", "{\r[2.5]=1\r\n}"},
      {"{inner = {a = {b = 1}}}", "{\rinner = {\r\n  a = {\r\n    b=1\r\n  }\r\n}\r\n}"},
      {"{f = Print}", "{\r}"},
      {"{[{}] = 1}", "{\r}"},
  };
  for (const auto& c : cases) {
    Printed.clear();
    Run(std::string("Print(") + c.Table + ")");
    ASSERT_EQ(Printed.size(), 1u);
    EXPECT_EQ(Printed[0], c.Text) << c.Table;
  }
}

TEST_F(TScriptTest, PrintLeavesOutTablesItIsAlreadyWriting) {
  // t.self is left out because t is already being written.
  Run("local t = {name = 'loop'} t.self = t Print(t)");
  EXPECT_EQ(Printed, std::vector<std::string>{"{\rname=\"loop\"\r\n}"});
  Printed.clear();
  // Only the opening of the text is checked (rfind at 0 tests a prefix), which shows that 100000
  // levels of nesting print without failing.
  Run("local t = {} for i = 1, 100000 do t = {t} end Print(t)");
  ASSERT_EQ(Printed.size(), 1u);
  EXPECT_EQ(Printed[0].rfind("{\r[1] = {\r\n  [1] = {\r\n", 0), 0u);
}

TEST_F(TScriptTest, PrintAndIncludeWithoutCallbacksDoNothing) {
  TJWLScript bare;
  // With neither OnPrint nor OnInclude set, both calls succeed and have no effect.
  EXPECT_TRUE(bare.RunString("Print(1, {}) Include('x')"));
}

// [SECTION] Include

TEST_F(TScriptTest, IncludeHandsEachNameToOnInclude) {
  TTempDir folder;
  std::ofstream(folder.Path("twice.lua")) << "function Twice(x) return x * 2 end\n";
  std::ofstream(folder.Path("broken.lua")) << "Half = 1\nbroken(\n";
  std::vector<std::string> included;
  // Included text runs through RunString on the same script, so its errors reach OnError under the
  // including script's chunk name.
  Script.OnInclude = [&](TJWLScript& script, const std::string& fileName) {
    included.push_back(fileName);
    script.RunString(FileText(folder.Path(fileName)));
  };
  Run("Include('twice.lua', 'broken.lua') Print(Twice(21), Half)");
  EXPECT_EQ(included, (std::vector<std::string>{"twice.lua", "broken.lua"}));
  EXPECT_EQ(Printed, (std::vector<std::string>{"42", "nil"}));
  EXPECT_EQ(Errors, std::vector<std::string>{"[string \"Test\"]:3: unexpected symbol near '<eof>'"});
}

}  // namespace
