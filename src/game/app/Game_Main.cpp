// The six platform handlers and the program entry.
#include "game/app/Game_Main.h"

#include "engine/graphics/jwlParticle.h"
#include "game/app/Game.h"
#include "game/app/GameCommandLine.h"
#include "game/app/GameIcon.h"
#include "game/app/GameWindow.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_app.h"
#include "platform/bsl_input.h"
#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_resources.h"
#include "platform/bsl_sound.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_timer.h"
#include "platform/bsl_window.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Width and height in pixels of the square window icon, which DrawGameIcon draws at this size.
constexpr int kIconSize = 64;

// The one application object; the exit handler frees it.
std::unique_ptr<TGame> TheGame;

// Logs "where: message", so an error thrown during start of play or an update is recorded and the
// handler carries on.
void LogDroppedException(const char* where, const std::exception& error) {
  log_Add(std::string(where) + ": " + error.what());
}

void OnLoad() {
  // The flag is enabled before the 1024 by 768 design resolution is set; every drawing call here
  // uses that resolution.
  bsl_Enable(CORRECT_RESOLUTION);
  scr_CorrectResolution(1024, 768);
  TemSom = snd_Init();
  // Decoded by the platform's worker while the first frames are drawn: the bars are never drawn on the
  // first screen, and the picture is ready long before another screen shows.
  res_BeginQueue(0);
  BarraCorrecao = tex_LoadFromFile(DataFolder + "images/wall.jpg", TEX_NO_COLORKEY, TEX_DEFAULT_2D);
  res_EndQueue();
}

void DrawPauseOverlay() { pr2d_Rect(0, 0, 1024, 768, 0x000000, 170, PR2D_FILL | FX_BLEND); }

void OnDraw() {
  // Set by OnActivate and by CarregaImagem. It is cleared before the reset, so each request gives
  // exactly one reset.
  if (NeedResetTimer) {
    NeedResetTimer = false;
    timer_Reset();
  }
  if (!GameStarted) {
    try {
      Game->Comeca();
    } catch (const std::exception& error) {
      LogDroppedException("Start of play", error);
    }
    // This is set even when Comeca threw, so a failing start is not retried on every frame. The
    // frame that starts play draws nothing else.
    GameStarted = true;
    return;
  }
  Game->Render();
  const TJWLGameScreen* top = Game->FScreenManager ? Game->FScreenManager->GetActive() : nullptr;
  // The screen with ident 0 counts as the splash. Side bars are drawn on other screens only when
  // the texture loaded and the viewport is offset horizontally.
  const bool onSplash = top && top->FIdent == 0;
  if (!onSplash && BarraCorrecao && bsl_Get(VIEWPORT_OFFSET_X) > 0) DrawSideBars(BarraCorrecao);
  if (GamePaused) DrawPauseOverlay();
}

void OnUpdate(double elapsedMs) {
  JWLParticleResetCounters();
  try {
    // Milliseconds become seconds: 16 ms gives 0.016.
    Game->Update(static_cast<float>(elapsedMs / 1000.0));
  } catch (const std::exception& error) {
    LogDroppedException("Update", error);
  }
  // Runs even after a thrown update, so a key press is seen by one update only.
  key_ClearState();
}

void OnActivate(bool active) {
  // Both gaining and losing focus ask for a timer reset. Only losing focus pauses, and nothing
  // here unpauses on regaining it.
  NeedResetTimer = true;
  if (active) return;
  GamePaused = true;
  // GamePaused is set before this single frame is drawn, so OnDraw includes the pause overlay.
  scr_Clear();
  OnDraw();
  scr_Flush();
}

bool OnCloseQuery() {
  SaindoDoJogo = true;
  Game->Save();
  // Closing is always allowed, and it happens after the save.
  return true;
}

void OnExit() {
  // The flag is set before the object is freed, and the texture is deleted after that.
  if (Game) Game->FSaiDoJogo = true;
  TheGame.reset();
  tex_Del(BarraCorrecao);
}

}  // namespace

int GameMain(int argc, char** argv) {
  const TGameCommandLine line = ParseGameCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.Error.empty() || line.ShowUsage) {
    // Example: with Error "bad option", this prints "bad option\n" and the usage to stderr and
    // returns 2. A usage request with no error prints to stdout and returns 0.
    std::fputs(((line.Error.empty() ? "" : line.Error + "\n") + GameUsage()).c_str(), line.ShowUsage ? stdout : stderr);
    return line.Error.empty() ? 0 : 2;
  }
  if (!line.FrameCap) bsl_Disable(APP_USE_FRAME_CAP);
  DirApp = bsl_GetStr(DIRECTORY_APPLICATION);
  DirHome = bsl_GetStr(DIRECTORY_HOME);
  bsl_Reg(SYS_LOAD, reinterpret_cast<void*>(&OnLoad));
  bsl_Reg(SYS_DRAW, reinterpret_cast<void*>(&OnDraw));
  bsl_Reg(SYS_UPDATE, reinterpret_cast<void*>(&OnUpdate));
  bsl_Reg(SYS_ACTIVATE, reinterpret_cast<void*>(&OnActivate));
  bsl_Reg(SYS_CLOSE_QUERY, reinterpret_cast<void*>(&OnCloseQuery));
  bsl_Reg(SYS_EXIT, reinterpret_cast<void*>(&OnExit));
  wnd_ShowCursor(true);
  TheGame = std::make_unique<TGame>();
  TheGame->Init();
  bsl_SetLogFileName(SaveGameFolder + "log.txt");
  wnd_SetCaption(Game_Name);
  wnd_SetIcon(kIconSize, kIconSize, DrawGameIcon(kIconSize));
  const float metricsWidth = static_cast<float>(bsl_Get(SCREEN_METRICS_WIDTH));
  // Desktop width divided by screen metrics width: 2880 over 1440 gives 2.0. A zero metrics width
  // gives 1.0 instead of dividing by zero.
  Coeficiente = metricsWidth > 0 ? static_cast<float>(bsl_Get(DESKTOP_WIDTH)) / metricsWidth : 1.0f;
  TheGame->ApplyWindowSize();
  if (bsl_Init(0, 0)) return 0;
  // No window, so no exit handler: the game is let go here, and whoever started it is told.
  TheGame.reset();
  std::fputs("Unable to create the window\n", stderr);
  return 1;
}
