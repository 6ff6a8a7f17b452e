// TJWLGuiEngineEX: the GUI engine every screen of the game runs. Around the core engine's tree it adds
// animated windows, pop-ups and dialogs, the blurred snapshot behind dialogs, sounds through the game's
// sound manager, three particle managers, script variables with their save file, and the game's script
// functions.
#pragma once

#include "engine/graphics/jwlParticleManager.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExDelayed.h"
#include "engine/gui_ex/jwlGuiExSound.h"
#include "engine/gui_ex/jwlGuiExVariables.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct bslTTexture;
class TJWLGuiCursor;
class TJWLHiddenObjectGame;

enum TShowHideWindowAnimation : uint8_t { anMove = 0, anFade = 1 };

class TJWLGuiEngineEX : public TJWLGuiEngine {
 public:
  static constexpr int kParticleQuota = 100;

  TJWLGuiEngineEX();
  ~TJWLGuiEngineEX() override;

  // [SECTION] Context and settings
  TJWLHiddenObjectGame* HOGame() const { return FHOGame; }
  void SetHOGame(TJWLHiddenObjectGame* game) { FHOGame = game; }
  TJWLGuiSoundEngine* SoundEngine() const { return FSoundEngine; }
  void SetSoundEngine(TJWLGuiSoundEngine* sound) { FSoundEngine = sound; }
  float SFXVolume() const { return FSFXVolume; }
  void SetSFXVolume(float percent) { FSFXVolume = percent; }
  float MusicVolume() const { return FMusicVolume; }
  void SetMusicVolume(float percent) { FMusicVolume = percent; }
  bool DesignMode = false;
  bool RenderInvisible = false;
  bool LeftHanded = false;
  bool PrecisaSalvar = true;
  // Set by a script to ask the game to hold its updates.
  bool TravaUpdates = false;
  // The control a script event came from, when the caller sets one.
  TJWLControl* SourceControl = nullptr;
  bool WrongClick = false;
  std::function<void()> WrongClickEvent;
  // The language code; its image folder is "images/<code>".
  std::string Lang = "EN";
  std::string LanguageCode() const override { return Lang; }
  // The data folder of the context object, else the core engine's.
  std::string DataPath() const;

  // [SECTION] Frame
  void Init(bool callLoaded) override;
  void Update(float frameTime) override;
  void Render() override;
  void HandleEvent(const TJWLEvent& event) override;
  // While set the core engine's update is skipped.
  bool Loading = false;
  TVector2i Mouse;
  bool MouseLeftDown = false;
  bool MouseRightDown = false;
  bool CarregaSaveGame = false;
  std::string LevelAtual;
  std::string LevelToLoad;
  float LevelToLoadTickCount = 0;
  float BlackBarBloqueia = 0;
  // Shows the scene's hint bar with a text; set by whoever owns the scene container.
  std::function<void(const std::string&)> OnBlackBar;
  void ClearScript() override;

  // [SECTION] Variables
  TJWLGuiVariables& Variables() { return FVariables; }
  // The inventory item held by the mouse, empty when none.
  std::string ItemInventarioNaMao;
  // Puts a held item back into the inventory.
  void ReturnHeldItem();
  // The global variable file of the context object; empty without one or without a file name.
  std::string GlobalFileName() const;
  bool SaveGlobal();
  bool LoadGlobal();

  // [SECTION] Sounds
  void PlaySfx(const std::string& name) override { PlaySfx(name, false, 0, 1); }
  void PlaySfx(const std::string& name, bool looped, float delay, float volumeFactor);
  void LoadSfx(const std::string& name) override;
  void StopSfx(const std::string& name);
  void PlayMusic(const std::string& name, bool looped);
  // The first of the stream folders that holds name + ".ogg"; empty when none does.
  std::string FindStreamFile(const std::string& name) const;
  // Plays name as a stream at the effects volume, at once or after delay; the id, 0 when nothing plays.
  int PlayStream(const std::string& name, float delay);
  // Starts the file as a stream now and remembers its id as the last stream.
  int StartStream(const std::string& fileName);
  // Stop and fade-out take the last stream for id 0; a failure of the manager is ignored.
  void StopStream(int streamId);
  void FadeOutStream(int streamId);
  int LastStream() const { return FLastStream; }
  int PlaySomAmbiente(const std::string& name, bool looped, float volume, float delay) override;
  // Shows the scene's hint bar after delay seconds.
  void ShowBlackBar(const std::string& hint, float delay);
  // Drops the hint bars still waiting and, in a scene, clears the one shown.
  void CancelBlackBar();
  size_t PendingCount() const { return FSonsATocar.size() + FDelayedEvents.size() + FSonsAFadeOut.size(); }

  // [SECTION] Particles
  TJWLParticleManager& Particles() { return FParticles; }
  TJWLParticleManager& ParticlesCamera() { return FParticlesCamera; }
  TJWLParticleManager& ParticlesManuais() { return FParticlesManuais; }
  // data folder + "particles/" + name + ".jwlpar", once.
  void loadParticleEffect(const std::string& name);
  // Loads the file as the named effect when it exists and no effect has the name yet.
  void LoadParticleEffectFile(const std::string& name, const std::string& fileName);

  // [SECTION] Windows
  void ShowWindow(TJWLControl& window, TVector2f position, TShowHideWindowAnimation animation, float duration,
                  bool show);
  void CenterWindow(TJWLControl& window, bool show, bool center, TShowHideWindowAnimation animation, float duration);
  void CenterWindow(const std::string& name, bool show, bool center, TShowHideWindowAnimation animation,
                    float duration);
  void HideWindow(TJWLControl& window, TShowHideWindowAnimation animation, float duration);
  void ShowWindowNew(TJWLControl& window, int style, bool center, float duration);
  void HideWindowNew(TJWLControl& window, int style, float duration);
  void ShowPopUp(TJWLControl& popUp, bool useSnapshot);
  void ClosePopUp(TJWLControl& popUp, float delay);
  // The named control, else the modal control, else the modal game dialog, hides at once.
  void CloseModal(const std::string& name);
  // The modal control, else the modal game dialog; null when neither is open.
  TJWLControl* ModalTarget() const;
  // The engine's random numbers, for scripts and slides.
  uint32_t Random() { return FRandom(); }
  // A side to slide from or to, 0 to 3; replaceable so tests can choose.
  std::function<int()> RandomSide;

  // [SECTION] The blurred snapshot behind dialogs
  void GenerateOverlayTexture();
  bslTTexture* OverlayTexture() const;
  void DrawOverlayTexture(uint8_t alpha = 255);
  bool RenderingOverlayTexture() const { return FRenderingOverlayTexture; }
  bool RenderOverlayTexture = false;
  bool RenderOverlayTextureOnNextFrame = false;
  bool TimerPrecisaReset = false;
  // Game dialogs darken the screen behind them only while this is on.
  bool UseOverlays = true;
  // Set by the first dialog that draws its overlay in a frame; Render clears it.
  bool OverlayDrawn = false;

  // [SECTION] The custom cursor
  // Null while the system's cursor is used; updated every frame and drawn over everything.
  std::unique_ptr<TJWLGuiCursor> Cursor;
  // The picture the custom cursor draws from.
  TJWLImage* Image = nullptr;
  // A custom cursor on image; null goes back to the system's.
  void UseCustomCursor(TJWLImage* image);

  // [SECTION] Scenes
  // The save folder's player name + "_" + the level's file title + ".sav"; empty without a context.
  std::string SceneFileName() const;
  void SalvaCena();
  void CarregaCena();
  void LoadLevel(const std::string& fileName);

  // Where a pop-up came from and goes back to, and whether it is still appearing.
  struct TPopUpState {
    TVector2f OriginalPos;
    bool Appearing = false;
  };
  TPopUpState& PopUpState(const TJWLControl& popUp);

 protected:
  void PreLoading() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseReleased(const TJWLMouseEvent& event) override;

 private:
  void RegisterScriptFunctions();
  void UpdateDelayed(float frameTime);
  // Starting point and side of a slide, for the size of the area the window comes from.
  TVector2f SlidePoint(const TJWLControl& window, TVector2f place, int side, float areaWidth, float areaHeight) const;
  void PlayMoveSound();
  void SlideIn(TJWLControl& window, TShowHideWindowAnimation animation, float duration, float areaWidth,
               float areaHeight);

  std::minstd_rand FRandom{std::random_device{}()};
  TJWLHiddenObjectGame* FHOGame = nullptr;
  TJWLGuiSoundEngine* FSoundEngine = nullptr;
  float FSFXVolume = 100;
  float FMusicVolume = 100;
  int FLastStream = 0;
  TJWLGuiVariables FVariables;
  TJWLParticleManager FParticles;
  TJWLParticleManager FParticlesCamera;
  TJWLParticleManager FParticlesManuais;
  std::vector<std::unique_ptr<TJWLGuiDelayedItem>> FSonsATocar;
  std::vector<std::unique_ptr<TJWLGuiDelayedItem>> FDelayedEvents;
  std::vector<std::unique_ptr<TJWLGuiDelayedItem>> FSonsAFadeOut;
  bool FRenderingOverlayTexture = false;
  std::unique_ptr<class TJWLGuiOverlay> FOverlay;
  std::vector<std::pair<const TJWLControl*, TPopUpState>> FPopUpStates;
};

// Whether the engine runs in the editor's design mode; only the extended engine has one.
bool JWLInDesignMode(const TJWLGuiEngine& engine);
