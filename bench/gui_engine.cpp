// The GUI engine: loading a GUI file of 500 controls from disk, one frame's update and draw submission
// for 300 visible controls (each draws a rectangle, recorded by the headless back end), and one control
// event dispatched to a Lua handler.
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_render2d.h"

#include "support/bench_window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// A container that draws its client rectangle, standing in for the skinned controls.
class TBenchPanel : public TJWLContainer {
 public:
  static const TJWLControlClass Class;
  using TJWLContainer::TJWLContainer;
  const TJWLControlClass& ClassInfo() const override { return Class; }
  void Render() override {
    const TRectf r = GetClientRect();
    pr2d_Rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, 0x336699, 200, FX_BLEND);
    TJWLContainer::Render();
  }
};
const TJWLControlClass TBenchPanel::Class = {"TBenchPanel", &TJWLContainer::Class, &JWLCreateControl<TBenchPanel>, {}};

TJWLControlFactory BenchFactory() {
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  factory.Add(TBenchPanel::Class);
  return factory;
}

// groups panels of perGroup - 1 children each: groups * perGroup controls.
void BuildTree(TJWLGuiEngine& engine, int groups, int perGroup) {
  for (int g = 0; g < groups; ++g) {
    TJWLControl* panel = engine.Factory().CreateControl("TBenchPanel", engine, engine.GetRoot());
    panel->SetLeft(static_cast<float>(g % 10 * 100));
    panel->SetTop(static_cast<float>(g / 10 * 120));
    panel->SetWidth(96);
    panel->SetHeight(110);
    panel->SetOnMouseEvent(TJWLControl::mePressed, "OnPanel");
    for (int c = 1; c < perGroup; ++c) {
      TJWLControl* child = engine.Factory().CreateControl("TBenchPanel", engine, static_cast<TJWLContainer&>(*panel));
      child->SetTop(static_cast<float>(c * 10));
      child->SetWidth(90);
      child->SetHeight(8);
    }
  }
}

void BM_LoadGuiFileOf500Controls(benchmark::State& state) {
  const std::string fileName =
      (std::filesystem::temp_directory_path() / ("bench_gui_" + std::to_string(getpid()) + ".jwlgui")).string();
  {
    TJWLGuiEngine writer(BenchFactory());
    BuildTree(writer, 50, 10);
    JWLSaveFile(fileName, writer.Project().SaveToBytes());
  }
  TJWLGuiEngine engine(BenchFactory());
  for (auto _ : state)
    if (!engine.LoadFromFile(fileName)) state.SkipWithError("the GUI file did not load");
  std::filesystem::remove(fileName);
}
BENCHMARK(BM_LoadGuiFileOf500Controls)->Unit(benchmark::kMillisecond);

void BM_FrameOf300VisibleControls(benchmark::State& state) {
  // Draw calls are recorded, not filled: the figure is the CPU's part of a frame.
  if (!OpenRecordingWindow(state, 1024, 768)) return;
  {
    TJWLGuiEngine engine(BenchFactory());
    BuildTree(engine, 30, 10);
    for (auto _ : state) {
      engine.Update(0.016f);
      engine.Render();
      batch2d_Flush();
      bsl::headless::ClearDrawCalls();
    }
  }
  CloseBenchWindow();
}
BENCHMARK(BM_FrameOf300VisibleControls)->Unit(benchmark::kMicrosecond);

void BM_ControlEventToLuaHandler(benchmark::State& state) {
  TJWLGuiEngine engine(BenchFactory());
  BuildTree(engine, 1, 1);
  engine.ExecuteScript("clicks = 0\nfunction OnPanel(sender) clicks = clicks + 1 return clicks end");
  TJWLControl& panel = engine.GetRoot().Controls()[0];
  const TJWLMouseEvent press = MakeMouseEvent(JWL_MOUSE_PRESSED, 10, 10, 0).Mouse;
  for (auto _ : state) panel.mousePressed(press);
}
BENCHMARK(BM_ControlEventToLuaHandler);

void BM_ExecuteEventWithSenderProperty(benchmark::State& state) {
  TJWLGuiEngine engine(BenchFactory());
  BuildTree(engine, 1, 1);
  engine.ExecuteScript("function OnTag(sender) return sender.Tag end");
  TJWLControl& panel = engine.GetRoot().Controls()[0];
  for (auto _ : state) benchmark::DoNotOptimize(engine.ExecuteEvent(&panel, "OnTag"));
}
BENCHMARK(BM_ExecuteEventWithSenderProperty);

}  // namespace

BENCHMARK_MAIN();
