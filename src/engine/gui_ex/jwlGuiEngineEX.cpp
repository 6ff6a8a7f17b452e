// The extended engine's frame, input, context and variables.
#include "engine/gui_ex/jwlGuiEngineEX.h"

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiExControls.h"
#include "engine/gui_ex/jwlGuiExCursor.h"
#include "engine/gui_ex/jwlGuiExOverlay.h"
#include "engine/gui_ex/jwlGuiExScript.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_timer.h"

#include <algorithm>
#include <exception>

// FParticlesCamera and FParticlesManuais are given the effect list of FParticles, which
// LoadParticleEffectFile fills. This relies on FParticles being declared before them, so that it
// is built first.
TJWLGuiEngineEX::TJWLGuiEngineEX()
    : TJWLGuiEngine(JWLExtendedFactory()),
      FParticles(kParticleQuota),
      FParticlesCamera(kParticleQuota, FParticles.Effects()),
      FParticlesManuais(kParticleQuota, FParticles.Effects()),
      FOverlay(std::make_unique<TJWLGuiOverlay>()) {
  // Random() % 4 gives 0 to 3, one value per side a window can slide from.
  RandomSide = [this] { return static_cast<int>(Random() % 4); };
  RegisterScriptFunctions();
}

TJWLGuiEngineEX::~TJWLGuiEngineEX() = default;

void TJWLGuiEngineEX::RegisterScriptFunctions() { JWLRegisterExtendedScript(*this); }

// The extended script functions are registered again after the core clear, so a cleared script has
// the same functions as a newly built engine.
void TJWLGuiEngineEX::ClearScript() {
  TJWLGuiEngine::ClearScript();
  RegisterScriptFunctions();
}

std::string TJWLGuiEngineEX::DataPath() const { return FHOGame ? FHOGame->DataPath() : GetDataFolder(); }

// The mouse buttons, the save-game flag and the camera zoom are reset only after the core init has
// run.
void TJWLGuiEngineEX::Init(bool callLoaded) {
  TJWLGuiEngine::Init(callLoaded);
  CarregaSaveGame = false;
  MouseLeftDown = MouseRightDown = false;
  Camera.ZoomX = Camera.ZoomY = 1;
}

// Only EJWLScriptError is held back until the end. Any other exception leaves at once and skips
// the timers below. While Loading is set, the timers, the delayed items, the cursor and the
// particles still run.
void TJWLGuiEngineEX::Update(float frameTime) {
  // A failing script hook is raised after the engine's own timers have run, as the core engine does.
  std::exception_ptr hookError;
  if (!Loading) {
    try {
      TJWLGuiEngine::Update(frameTime);
    } catch (const EJWLScriptError&) {
      hookError = std::current_exception();
    }
  }
  // The hint-bar block counts down by the frame time and is clamped so it never goes below zero.
  BlackBarBloqueia = std::max(0.0f, BlackBarBloqueia - frameTime);
  UpdateDelayed(frameTime);
  LevelToLoadTickCount += frameTime;
  if (Cursor) Cursor->Update(*this);
  // All three managers are given the current image list before they update, so a texture loaded
  // this frame is already usable.
  FParticles.Textures = FParticlesCamera.Textures = FParticlesManuais.Textures = Images();
  FParticles.Update(frameTime);
  FParticlesCamera.Update(frameTime);
  // The manual manager is updated with zero time, so its particles do not advance with the frame
  // here.
  FParticlesManuais.Update(0);
  if (hookError) std::rethrow_exception(hookError);
}

// Each item whose Update returns true is finished and is erased. The extra i < size check covers
// an item whose run shortened the list. With three items, i visits 2, 1, 0.
void TJWLGuiEngineEX::UpdateDelayed(float frameTime) {
  // From the end, so an item that queues another while it runs does not shift the ones still to visit.
  for (auto* list : {&FDelayedEvents, &FSonsATocar, &FSonsAFadeOut})
    for (size_t i = list->size(); i-- > 0;)
      if (i < list->size() && (*list)[i]->Update(*this, frameTime))
        list->erase(list->begin() + static_cast<ptrdiff_t>(i));
}

void TJWLGuiEngineEX::Render() {
  // A snapshot requested during a frame is taken at the start of the next Render. It is never
  // taken while the engine is already rendering into the overlay texture.
  if (RenderOverlayTextureOnNextFrame && !FRenderingOverlayTexture) {
    RenderOverlayTextureOnNextFrame = false;
    GenerateOverlayTexture();
  }
  if (TimerPrecisaReset) {
    TimerPrecisaReset = false;
    timer_Reset();
  }
  // OverlayDrawn is cleared before the tree draws, so the first dialog drawn in this frame finds
  // it off.
  OverlayDrawn = false;
  TJWLGuiEngine::Render();
  FParticles.Render();
  // Camera particles are skipped in design mode. The cursor is drawn last so it lies over
  // everything, but it is kept out of the overlay snapshot.
  if (!DesignMode) FParticlesCamera.Render();
  if (Cursor && !FRenderingOverlayTexture) Cursor->Render();
}

void TJWLGuiEngineEX::UseCustomCursor(TJWLImage* image) {
  Image = image;
  // A null image drops the custom cursor, and Update and Render then skip it.
  Cursor = image ? std::make_unique<TJWLGuiCursor>(image) : nullptr;
}

void TJWLGuiEngineEX::HandleEvent(const TJWLEvent& event) {
  TJWLGuiEngine::HandleEvent(event);
  // Mouse keeps the last moved position, set after the core engine has handled the event.
  if (event.Event == JWL_MOUSE_MOVED) Mouse = {event.Mouse.X, event.Mouse.Y};
}

void TJWLGuiEngineEX::mousePressed(const TJWLMouseEvent& event) {
  if (event.Button == 0) MouseLeftDown = true;
  if (event.Button == 1) MouseRightDown = true;
  TJWLGuiEngine::mousePressed(event);
}

void TJWLGuiEngineEX::mouseReleased(const TJWLMouseEvent& event) {
  if (event.Button == 0) MouseLeftDown = false;
  // Releasing the right button also puts a held inventory item back, before the core engine sees
  // the release.
  if (event.Button == 1) {
    MouseRightDown = false;
    ReturnHeldItem();
  }
  TJWLGuiEngine::mouseReleased(event);
}

void TJWLGuiEngineEX::PreLoading() {
  FParticles.KillAlive();
  FParticlesManuais.KillAlive();
}

// With nothing held this does nothing. Clearing the item afterwards keeps a second call from
// adding it twice.
void TJWLGuiEngineEX::ReturnHeldItem() {
  if (ItemInventarioNaMao.empty()) return;
  FVariables.AddInventory(ItemInventarioNaMao);
  ItemInventarioNaMao.clear();
}

std::string TJWLGuiEngineEX::GlobalFileName() const {
  if (!FHOGame || FHOGame->FileName.empty()) return {};
  return FHOGame->SaveGamePath() + FHOGame->FileName;
}

bool TJWLGuiEngineEX::SaveGlobal() {
  const std::string fileName = GlobalFileName();
  if (fileName.empty()) return false;
  // The save folder is made before the write. With no file name, false is returned without
  // touching the disk.
  file_MakeDir(FHOGame->SaveGamePath());
  return FVariables.SaveGlobal(fileName);
}

bool TJWLGuiEngineEX::LoadGlobal() {
  const std::string fileName = GlobalFileName();
  // The short-circuit means LoadGlobal is never called with an empty name.
  return !fileName.empty() && FVariables.LoadGlobal(fileName);
}

void TJWLGuiEngineEX::loadParticleEffect(const std::string& name) {
  // Without a context object nothing is loaded, even though DataPath has a fallback folder.
  if (!FHOGame) return;
  LoadParticleEffectFile(name, DataPath() + "particles/" + name + ".jwlpar");
}

void TJWLGuiEngineEX::LoadParticleEffectFile(const std::string& name, const std::string& fileName) {
  TJWLParticleEffectList& effects = FParticles.Effects();
  if (effects.Find(name) || !file_Exists(fileName)) return;
  try {
    TJWLParticleEffect{}.LoadFromFile(fileName);  // the list cannot drop an effect that failed half-way
  } catch (const std::exception& e) {
    log_Add("Could not load the particle effect " + fileName + ": " + e.what());
    return;
  }
  // An entry is added and filled only after the trial load succeeded, so a file that fails leaves
  // no entry behind.
  TJWLParticleEffect& effect = effects.Add();
  effect.LoadFromFile(fileName);
  effect.Name = name;
}

// For a core engine the cast yields null, which gives false.
bool JWLInDesignMode(const TJWLGuiEngine& engine) {
  const auto* extended = dynamic_cast<const TJWLGuiEngineEX*>(&engine);
  return extended && extended->DesignMode;
}
