// One call from C++ into a Lua event handler, the way a control's event reaches its script: the global
// looked up by name, called with one argument, its number result read back. The variants add what a
// real event costs on top: the sender pushed as a fresh script object, and a handler that calls back
// into a registered C++ function through the exception guard.
#include "engine/script/jwlScriptStrings.h"
#include "engine/script/jwlScripting.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

int Native(lua_State* L) {
  lua_pushnumber(L, JWLCheckNumber(L, 1) + 1);
  return 1;
}

// A script with the three handlers.
class THandlerScript : public TJWLScript {
 public:
  THandlerScript() : TJWLScript("Bench") {
    RegisterFunction("Native", &Native);
    if (!RunString("function OnClick(sender) return 1 end\n"
                   "function OnCount(sender) return sender.Count end\n"
                   "function OnNative(sender) return Native(1) end"))
      throw std::runtime_error("the handlers did not load");
  }
};

void BM_CallHandler(benchmark::State& state) {
  THandlerScript script;
  for (auto _ : state) benchmark::DoNotOptimize(script.CallFunction("OnClick", [](lua_State* L) { lua_pushnil(L); }));
}
BENCHMARK(BM_CallHandler);

void BM_CallHandlerWithSenderObject(benchmark::State& state) {
  THandlerScript script;
  std::vector<std::string> sender = {"a", "b"};
  for (auto _ : state)
    benchmark::DoNotOptimize(script.CallFunction("OnCount", [&](lua_State* L) { JWLPushStrings(L, &sender); }));
}
BENCHMARK(BM_CallHandlerWithSenderObject);

void BM_CallHandlerCallingNative(benchmark::State& state) {
  THandlerScript script;
  for (auto _ : state) benchmark::DoNotOptimize(script.CallFunction("OnNative", [](lua_State* L) { lua_pushnil(L); }));
}
BENCHMARK(BM_CallHandlerCallingNative);

}  // namespace

BENCHMARK_MAIN();
