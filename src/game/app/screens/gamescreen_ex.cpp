// The GUI screen base and the GUI file loading.
#include "game/app/screens/gamescreen_ex.h"

#include "engine/script/Lua.h"
#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

namespace {

// The script's PlaySFX: one effect from the centre of the screen.
int PlaySFX(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  // With no game object the effect is skipped; returning 0 tells Lua that nothing was pushed as a
  // result.
  if (Game) Game->PlaySfx(name, 0, 0);
  return 0;
}

}  // namespace

TJWLGameScreenEX::TJWLGameScreenEX(TJWLScreenManager* manager, void* data, uint32_t ident)
    : TJWLGameScreen(manager, data, ident) {
  // This also clears the game-wide LoadingThread flag as each screen is built.
  SetLoadingInThread(false);
}

TJWLGameScreenEX::~TJWLGameScreenEX() {
  // The global is cleared only while it still names this screen's engine, since a screen shown
  // later may have taken it.
  if (GuiEngineEX == FGuiEngine.get()) GuiEngineEX = nullptr;
}

void TJWLGameScreenEX::SetLoadingInThread(bool loading) {
  FLoadingInThread = loading;
  LoadingThread = loading;
}

void TJWLGameScreenEX::CreateGuiEngine() {
  log_Add("Criando GuiEngine");
  FGuiEngine = std::make_unique<TJWLGuiEngineEX>();
  log_Add("GuiEngine Criada...");
  if (Game) {
    FGuiEngine->SetImages(Game->FImages.get());
    FGuiEngine->SetFonts(Game->FFonts.get());
    FGuiEngine->SetAnimations(Game->FAnimations.get());
    if (Game->MusicSfxEngine) {
      // The screen owns the sound wrapper and the engine only gets its address, so the wrapper has
      // to outlive the engine.
      FSound = std::make_unique<TGuiSound>(*Game->MusicSfxEngine);
      FGuiEngine->SetSoundEngine(FSound.get());
    }
    // The skin is loaded on first use and then shared through the game by every screen.
    if (!Game->FSkin) Game->FSkin = JWLLoadGameSkin(DataFolder);
    FGuiEngine->SetSkin(Game->FSkin.get());
  }
  FGuiEngine->SetLocale("");
  // GUI scripts can call PlaySFX from this point on.
  FGuiEngine->Script().RegisterFunction("PlaySFX", &PlaySFX);
}

void TJWLGameScreenEX::Init() {
  CreateGuiEngine();
  // Set after the engine exists, so the global never points at an engine still being set up.
  GuiEngineEX = FGuiEngine.get();
}

void TJWLGameScreenEX::Shutdown() {
  if (GuiEngineEX == FGuiEngine.get()) GuiEngineEX = nullptr;
  // The engine is reset before the sound wrapper because it holds the wrapper's address.
  FGuiEngine.reset();
  FSound.reset();
}

void TJWLGameScreenEX::Show() {
  FSaindo = false;
  if (FGuiEngine) {
    // Focus and hover are cleared so controls from an earlier showing do not keep input.
    FGuiEngine->SetFocused(nullptr);
    FGuiEngine->SetHover(nullptr);
    FGuiEngine->SetDataFolder(DataFolder);
    GuiEngineEX = FGuiEngine.get();
  }
  TJWLGameScreen::Show();
}

void TJWLGameScreenEX::ThreadLoad(const std::string& guiFile) {
  if (Game) Game->ThreadLoadImagesandSfx(guiFile);
  // Copies whatever the game-wide flag holds after the call into the screen's own flag, so the
  // screen waits only when the game's loader left it set.
  SetLoadingInThread(LoadingThread);
}

void TJWLGameScreenEX::Update(float frameTime) {
  if (LoadingTickCount > 0) LoadingTickCount -= frameTime;
  // The game cleared the flag once the queue was done: finish on the next frame drawn.
  if (FLoadingInThread && !LoadingThread) ThreadLoadingFinishedNextFrame = true;
  // The GUI is frozen while a load runs or while the screen is leaving.
  if (!FLoadingInThread && !FSaindo && FGuiEngine) FGuiEngine->Update(frameTime);
}

void TJWLGameScreenEX::Render() {
  if (!ThreadLoadingFinishedNextFrame) return;
  // ThreadLoadingFinished runs before the flag is cleared; its default clears FLoadingInThread,
  // which stops Update from setting the flag again.
  ThreadLoadingFinished();
  ThreadLoadingFinishedNextFrame = false;
  // The timer is reset so the time spent loading does not count as one huge frame.
  NeedResetTimer = true;
}

void TJWLGameScreenEX::HandleEvent(const TJWLEvent& event) {
  TJWLGameScreen::HandleEvent(event);
  // Half faded in is enough to take GUI input; a leaving screen takes none.
  if (!FSaindo && FGuiEngine && FTransitionPosition > 0.5f) FGuiEngine->HandleEvent(event);
}

void TJWLGameScreenEX::MousePressed(int x, int y, int button, TJWLShiftSet shift) {
  TJWLGameScreen::MousePressed(x, y, button, shift);
  if (button == 0) FMouseIsDown = true;
}

void TJWLGameScreenEX::MouseReleased(int x, int y, int button, TJWLShiftSet shift) {
  TJWLGameScreen::MouseReleased(x, y, button, shift);
  if (button == 0) FMouseIsDown = false;
}

void CarregaGUI(TJWLGuiEngineEX& engine, const std::string& fileName, bool empty) {
  log_Add("Loading Gui " + fileName);
  // A missing file is only logged; the viewport, the count and the volumes below are still
  // applied.
  if (!file_Exists(fileName))
    log_Add("Gui " + fileName + " does not exists...");
  else
    engine.LoadFromFile(fileName, empty);
  log_Add("Finished Loading Gui");
  TJWLGuiViewport viewport = engine.Viewport();
  // The size is forced to 1024 x 768 whatever the file set.
  viewport.Width = 1024;
  viewport.Height = 768;
  engine.SetViewport(viewport);
  // The count goes up on every call, even for a missing file.
  ++LoadingQtde;
  if (!Game) return;
  engine.SetSFXVolume(static_cast<float>(Game->GameSave.SfxVolume));
  Game->SetSFXVolume(Game->GameSave.SfxVolume);
  engine.SetMusicVolume(static_cast<float>(Game->GameSave.MusicVolume));
  Game->SetMusicVolume(Game->GameSave.MusicVolume);
}
