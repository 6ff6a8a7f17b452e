// The board viewer: one level in a window, played with the mouse in a chosen mode so the rules can be seen at
// work, or rendered for a number of fixed-time frames with a seeded random source and saved as a PNG.
#include "viewer_assets.h"
#include "viewer_options.h"

#include "common/viewer_screenshot.h"
#include "common/viewer_window.h"

#include "game/globals/Game_Global.h"
#include "game/match3/InterfacePatterns.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/PowerUpArming.h"
#include "platform/bsl_app.h"
#include "platform/bsl_input.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kDesignWidth = 1024, kDesignHeight = 768;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kMaxFrameTime = 0.1f;  // a stall does not become one huge step
constexpr int kKey1 = '1', kKey2 = '2', kKey3 = '3';  // printable keys are coded by what they type
constexpr int kKeyAxe = '4';                           // '4' to '7': the charge of the axe .. the spiked bomb
constexpr float kCargaPorTool = 30;
constexpr int kKeyF12 = K_F1 + 11;
constexpr const char* kScreenshotDaJanela = "board_viewer.png";
constexpr uint32_t kFundo = 0x1E2A36;

class TViewer {
 public:
  explicit TViewer(TViewerOptions options) : FOptions(std::move(options)) {}

  void Load() {
    bsl_Enable(CORRECT_RESOLUTION | COLOR_BUFFER_CLEAR);
    scr_CorrectResolution(kDesignWidth, kDesignHeight);
    FAssets = std::make_unique<TViewerAssets>(DataFolder);
    FEngine = std::make_unique<TMatch3Engine>(&FAssets->Images(), FOptions.Seed);
    FAssets->Attach(*FEngine);
    FEngine->SetDataFolder(DataFolder);
    Start(FOptions.Mode);
  }

  void Update(double elapsedMs) {
    if (key_Press(K_ESCAPE)) bsl_Exit();
    if (key_Press(kKeyF12)) FSalvarNoDraw = true;
    for (const auto& [key, mode] : {std::pair{kKey1, mmSwap}, std::pair{kKey2, mmPop}, std::pair{kKey3, mmChain}})
      if (key_Press(key)) Start(mode);
    const float dt = Screenshot() ? kFrameTime : std::min(static_cast<float>(elapsedMs / 1000.0), kMaxFrameTime);
    if (TBoard* board = FEngine->Board()) {
      for (int tool = 0; tool < 4; ++tool)
        if (key_Press(kKeyAxe + tool)) board->FPlayLevelStatistics.FMatchsAcumulados = kCargaPorTool * (tool + 1);
      // The meter's button, as the level's HUD runs it.
      FArming.Update(*board, FEngine->Mouse());
    }
    FEngine->DoMove(dt);
    // A screenshot depends on the seed and the frame count only, never on where the pointer happens to be.
    if (!Screenshot()) PassaMouse();
    key_ClearState();
  }

  // The engine and the sounds go while the window and the sound device still exist.
  void Exit() {
    FEngine.reset();
    if (FAssets) FAssets->ReleaseSounds();
  }

  void Draw() {
    pr2d_Rect(0, 0, kDesignWidth, kDesignHeight, kFundo, 255, PR2D_FILL);
    FEngine->DoDraw();
    FEngine->DoDrawFrente();
    DesenhaMedidor();
    if (Screenshot() && ++FFrames >= FOptions.Frames) {
      SalvaScreenshot(FOptions.Screenshot);
      bsl_Exit();
    }
    if (FSalvarNoDraw) {
      FSalvarNoDraw = false;
      SalvaScreenshot(kScreenshotDaJanela);
    }
  }

 private:
  bool Screenshot() const { return !FOptions.Screenshot.empty(); }

  // The level from the start in the mode, with the same random sequence every time.
  void Start(TMatchMode mode) {
    FEngine->Random().Seed(FOptions.Seed);
    FEngine->LoadLevel(FOptions.Level);
    FEngine->IniciaLevel(mode);
    wnd_SetCaption("Board viewer - " + FOptions.Level + " (" + std::string(EnumWord(kMatchModeWords, mode)) + ")");
  }

  // A plain stand-in for the HUD's meter: its button, and the tool the charge reaches in it (at the cursor while
  // the tool is armed).
  void DesenhaMedidor() {
    const TBoard* board = FEngine->Board();
    if (board == nullptr) return;
    const TRectf botao = TPowerUpArming::Botao();
    pr2d_Rect(botao.Left, botao.Top, botao.Right - botao.Left, botao.Bottom - botao.Top, 0xE8C060, 255);
    const TBoardPowerUpType tool = board->FActivePowerup != bpNone
                                       ? board->FActivePowerup
                                       : TPlayLevelStatistics::PowerUpDaCarga(board->FPlayLevelStatistics.FMatchsAcumulados);
    TJWLImage* interface = FAssets->Images().Find("interface");
    if (tool == bpNone || interface == nullptr) return;
    static constexpr std::string_view kIcones[] = {InterfacePattern::kAxe, InterfacePattern::kBomb,
                                                   InterfacePattern::kArrow, InterfacePattern::kBombSpikes};
    const TVector2f onde = board->FActivePowerup != bpNone ? FEngine->Mouse().FMousePos : Vector2f(botao.Left + 4, botao.Top + 4);
    interface->Draw(onde.X, onde.Y, kIcones[static_cast<int>(tool) - 1]);
  }

  // The platform's mouse turned into the events the level screen passes on, as the game does.
  void PassaMouse() {
    const int x = mouse_X(), y = mouse_Y();
    if (x != FMouseX || y != FMouseY) FEngine->MouseMoved(x, y);
    FMouseX = x;
    FMouseY = y;
    if (mouse_Down(M_BLEFT) && !FLeftDown) {
      FLeftDown = true;
      FEngine->MousePressed(x, y, 0, mouse_DblClick(M_BLEFT) ? 2 : 1);
    } else if (!mouse_Down(M_BLEFT) && FLeftDown) {
      FLeftDown = false;
      FEngine->MouseReleased(x, y, 0);
    }
    mouse_ClearState();
  }

  TViewerOptions FOptions;
  std::unique_ptr<TViewerAssets> FAssets;
  std::unique_ptr<TMatch3Engine> FEngine;
  TPowerUpArming FArming;
  int32_t FFrames = 0;
  int FMouseX = -1, FMouseY = -1;
  bool FLeftDown = false;
  bool FSalvarNoDraw = false;  // F12 was pressed: the frame being drawn goes to a file
};

}  // namespace

int main(int argc, char** argv) {
  TViewerOptions options;
  if (const auto status = ParseViewerOptions(argc, argv, options)) return *status;
  bsl_SetLogFileName(ViewerLogFileName("board_viewer"));
  DataFolder = options.DataFolder.empty() ? bsl_GetStr(DIRECTORY_APPLICATION) + "data/" : options.DataFolder;
  TViewer viewer(options);
  return RunViewerWindow("board_viewer", "Board viewer", kDesignWidth, kDesignHeight, viewer);
}
