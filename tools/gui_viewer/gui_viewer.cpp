// The GUI viewer: one GUI file with a data folder, its script run, clicked through in a window in the
// game's design space, or its first settled frame saved as a PNG.
#include "gui_debug_paint.h"

#include "common/tool_args.h"
#include "common/viewer_screenshot.h"
#include "common/viewer_window.h"

#include "engine/core/jwlInputQueue.h"
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExControls.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "platform/bsl_app.h"
#include "platform/bsl_input.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The design space is used both for the resolution correction in Load and for the background
// rectangle in Draw.
constexpr int kDesignWidth = 1024, kDesignHeight = 768;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kMaxFrameTime = 0.1f;  // a stall does not become one huge step
constexpr uint32_t kBackground = 0x0B0F16;

constexpr const char* kUsage =
    "usage: gui_viewer GUI.jwlgui [--data DIR] [--screenshot FILE.png]\n"
    "Runs the GUI file's script with the game's skin, fonts and texts, and passes the mouse and keyboard to\n"
    "it in the 1024 x 768 design space; plain controls and containers, which the engine draws nothing for,\n"
    "are painted in the colour their Tag picks. DIR is the data folder (default: data/ beside the program).\n"
    "--screenshot saves the first settled frame (once the engine runs its script's Update) and quits.\n"
    "Escape quits. The log goes to gui_viewer-log.txt in the temporary folder.\n";

struct TOptions {
  std::string Gui;
  std::string DataFolder;
  std::string Screenshot;
};

class TViewer {
 public:
  explicit TViewer(TOptions options) : FOptions(std::move(options)) {}

  // The engine gets its image list, font list and skin before LoadFromFile. The texts are applied
  // to the loaded root before Init. A load failure throws out of Load with the file's name.
  void Load() {
    bsl_Enable(CORRECT_RESOLUTION | COLOR_BUFFER_CLEAR);
    scr_CorrectResolution(kDesignWidth, kDesignHeight);
    FEngine = std::make_unique<TJWLGuiEngine>(JWLExtendedFactory());
    FEngine->SetImages(&FImages);
    FEngine->SetFonts(&FFonts);
    FSkin = JWLLoadGameSkin(FOptions.DataFolder);
    FEngine->SetSkin(FSkin.get());
    FTexts.LoadFromFile(FOptions.DataFolder + "en.lng");
    FEngine->SetDataFolder(FOptions.DataFolder);
    FEngine->SetProgramFolder(FOptions.DataFolder);
    if (!FEngine->LoadFromFile(FOptions.Gui)) throw std::runtime_error("cannot load " + FOptions.Gui + " (see the log)");
    // Pictures and fonts come from the data folder given, wherever the file lies.
    FEngine->Project().DiretorioBase = FOptions.DataFolder;
    FTexts.TranslateEngine(FEngine->GetRoot());
    FEngine->Init(true);
    wnd_SetCaption("GUI viewer - " + FOptions.Gui);
  }

  void Update(double elapsedMs) {
    if (key_Press(K_ESCAPE)) bsl_Exit();
    // In screenshot mode each update advances exactly 1/60 s, whatever the wall time, so the saved
    // frame does not depend on machine speed. Otherwise the elapsed time is capped; for example, a
    // 250 ms stall becomes a 0.1 s step.
    const float dt = Screenshot() ? kFrameTime : std::min(static_cast<float>(elapsedMs / 1000.0), kMaxFrameTime);
    // A screenshot shows the file as it starts, never where the pointer happens to be.
    if (!Screenshot()) {
      PassMouse();
      // Queued input events are forwarded after the mouse events of this frame.
      JWLSendQueuedInput([this](const TJWLEvent& event) { FEngine->HandleEvent(event); });
    }
    FEngine->Update(dt);
    // The key state is cleared once per update, after the engine has run.
    key_ClearState();
  }

  // The engine is released before the skin, because it was given the skin as a raw pointer through
  // SetSkin.
  void Exit() {
    FEngine.reset();
    FSkin.reset();
  }

  // Drawing is layered: background, then the engine's controls, then the debug paint over them,
  // then the engine's front layer on top of everything.
  void Draw() {
    pr2d_Rect(0, 0, kDesignWidth, kDesignHeight, kBackground, 255, PR2D_FILL);
    FEngine->Render();
    DebugPaintChildren(FEngine->GetRoot());
    FEngine->RenderFront();
    // The frame is saved only once the engine reports at least kWaitFrames of waiting; the program
    // then exits.
    if (Screenshot() && FEngine->WaitToUpdate() >= TJWLGuiEngine::kWaitFrames) {
      SalvaScreenshot(FOptions.Screenshot);
      bsl_Exit();
    }
  }

 private:
  bool Screenshot() const { return !FOptions.Screenshot.empty(); }

  // A move event is sent only when the position changes. The -1 start values make the first frame
  // always send one. The button event follows the move, so a press lands at the new position.
  void PassMouse() {
    const int x = mouse_X(), y = mouse_Y();
    if (x != FMouseX || y != FMouseY) FEngine->HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0));
    FMouseX = x;
    FMouseY = y;
    if (mouse_Down(M_BLEFT) != FLeftDown) {
      FLeftDown = !FLeftDown;
      FEngine->HandleEvent(MakeMouseEvent(FLeftDown ? JWL_MOUSE_PRESSED : JWL_MOUSE_RELEASED, x, y, 0));
    }
    mouse_ClearState();
  }

  TOptions FOptions;
  TJWLImageList FImages;
  TJWLFontList FFonts;
  std::unique_ptr<TJWLSkin> FSkin;
  jwlTagTable::TJWLGuiTranslations FTexts;
  // Declared last: the engine's controls refer to the lists, the skin and the texts above.
  std::unique_ptr<TJWLGuiEngine> FEngine;
  int FMouseX = -1, FMouseY = -1;
  bool FLeftDown = false;
};

}  // namespace

// Exactly one plain argument, the GUI file, is accepted. The data folder is given a trailing slash
// because Load appends file names such as "en.lng" directly to it.
int main(int argc, char** argv) {
  TToolArgs args("gui_viewer", kUsage, {{"--data", 1}, {"--screenshot", 1}}, 1, 1);
  if (const auto status = args.Parse(argc, argv)) return *status;
  TOptions options{args.Plain()[0], args.Value("--data"), args.Value("--screenshot")};
  bsl_SetLogFileName(ViewerLogFileName("gui_viewer"));
  if (options.DataFolder.empty()) options.DataFolder = bsl_GetStr(DIRECTORY_APPLICATION) + "data/";
  if (options.DataFolder.back() != '/') options.DataFolder += '/';
  TViewer viewer(options);
  return RunViewerWindow("gui_viewer", "GUI viewer", kDesignWidth, kDesignHeight, viewer);
}
