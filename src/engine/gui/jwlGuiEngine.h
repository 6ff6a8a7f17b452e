// TJWLGuiEngine: owns one project and its script, keeps the input state (hover, press, focus, drag, the
// modal stack, the open game dialogs), routes events, and updates and draws the tree.
#pragma once

#include "engine/core/jwlEvent.h"
#include "engine/gui/jwlGuiProject.h"
#include "engine/script/jwlScripting.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class TJWLAnimationSet;
class TJWLFont;
class TJWLFontList;
class TJWLImage;
class TJWLImageList;
class TJWLSkin;

struct TJWLGuiViewport {
  int32_t X = 0, Y = 0, Width = 1024, Height = 768;
};

struct TJWLGuiCamera {
  float X = 0, Y = 0, Angle = 0, ZoomX = 1, ZoomY = 1, CenterX = 0, CenterY = 0;
};

class TJWLGuiEngine {
 public:
  static constexpr int kWaitFrames = 50;

  explicit TJWLGuiEngine(TJWLControlFactory factory = TJWLControlFactory::Standard());
  TJWLGuiEngine(const TJWLGuiEngine&) = delete;
  TJWLGuiEngine& operator=(const TJWLGuiEngine&) = delete;
  virtual ~TJWLGuiEngine();

  // [SECTION] Context the controls reach through the engine
  TJWLControlFactory& Factory() { return FFactory; }
  TJWLImageList* Images() const { return FImages; }
  void SetImages(TJWLImageList* images) { FImages = images; }
  TJWLFontList* Fonts() const { return FFonts; }
  void SetFonts(TJWLFontList* fonts) { FFonts = fonts; }
  TJWLAnimationSet* Animations() const { return FAnimations; }
  void SetAnimations(TJWLAnimationSet* animations) { FAnimations = animations; }
  TJWLScript& Script() { return *FScript; }
  // Not owned: one skin serves every screen's engine. Setting it resolves the whole tree again.
  TJWLSkin* Skin() const { return FSkin; }
  void SetSkin(TJWLSkin* skin);
  const std::string& Locale() const { return FLocale; }
  void SetLocale(const std::string& locale);
  // The engine whose script runs in L; null for any other state.
  static TJWLGuiEngine* FromLua(lua_State* L);
  // Whether control is alive in this engine (a script may hold a control that was freed).
  bool IsLive(const TJWLControl* control) const { return FLive.contains(control); }

  // [SECTION] Resources (images and fonts are found in the lists above, else loaded into them)
  // Stored with a trailing separator; empty clears it.
  void SetDataFolder(const std::string& path);
  // The data folder, or when none is set the parent of the project file's folder.
  std::string GetDataFolder() const;
  // The data root images and fonts are loaded from (see the definition).
  std::string GetParentDirectory() const;
  // The named image; loaded when forced, or when images load automatically and the project's load list
  // asks for it. Null (after a log line) when nothing is found.
  TJWLImage* SelectOrLoadImage(std::string_view name, bool force = false);
  // folder + name + ".png", ".jpg" or ".jwlimg", the first that exists, loaded into the image list.
  TJWLImage* LoadImageIfExists(const std::string& folder, std::string_view name);
  // The language whose image folder "images/<code>" is searched; the core engine has none.
  virtual std::string LanguageCode() const { return {}; }
  // Null for the built-in font name, without a font list, and when no file loads.
  TJWLFont* SelectOrLoadFont(const std::string& name);
  bool AutoLoadImages() const { return FAutoLoadImages; }
  void SetAutoLoadImages(bool on) { FAutoLoadImages = on; }
  // Names of the images this engine loaded by itself, and of every image it handed out.
  const std::vector<std::string>& AutoLoadedImages() const { return FAutoLoadedImages; }
  const std::vector<std::string>& LevelImages() const { return FLevelImages; }
  // Sound names written beside a saved project for the asset loader.
  std::vector<std::string>& SfxList() { return FSfxList; }

  // [SECTION] Project
  TJWLGuiProject& Project() { return *FProject; }
  TJWLContainer& GetRoot() { return FProject->Root(); }
  // Loads a GUI file; with empty it replaces the project, else merges it into the running one. A bad
  // file is logged with its name and refused, and the current project stays as it was.
  bool LoadFromFile(const std::string& fileName, bool empty = true);
  bool LoadFromBytes(std::span<const uint8_t> bytes, const std::string& fileName, bool empty = true);
  virtual void Init(bool callLoaded);
  // The folder a script's Load names files in, with its trailing separator.
  const std::string& ProgramFolder() const { return FProgramFolder; }
  void SetProgramFolder(std::string folder) { FProgramFolder = std::move(folder); }
  // A script's Load: the file replaces the project, and Init runs with the loaded event, once the event
  // or frame that asked has finished (the asking control may be among those the load frees).
  void RequestLoad(std::string fileName) { FPendingLoad = std::move(fileName); }
  const TJWLGuiViewport& Viewport() const { return FViewport; }
  void SetViewport(const TJWLGuiViewport& viewport);
  int WaitToUpdate() const { return FWaitToUpdate; }
  // The root's alpha and visibility.
  float GetAlpha() { return GetRoot().Alpha(); }
  void SetAlpha(float alpha) { GetRoot().SetAlpha(alpha); }
  bool GetVisible() { return GetRoot().Visible(); }
  void SetVisible(bool visible) { GetRoot().SetVisible(visible); }

  // [SECTION] Frame
  virtual void Update(float frameTime);
  virtual void Render();
  virtual void RenderFront();
  // Never lets an exception out: a faulty control drops its event and the references are cleared.
  virtual void HandleEvent(const TJWLEvent& event);
  std::function<void(TJWLContainer&)> OnRenderGrid;
  TJWLGuiCamera Camera;
  void ResetaCamera(bool now);
  bool CameraNeedReset() const { return FCameraNeedReset; }

  // [SECTION] Input state
  TJWLControl* Hover() const { return FHover; }
  TJWLControl* Focused() const { return FFocused; }
  TJWLControl* Pressed() const { return FPressed; }
  TJWLControl* Dragged() const { return FDragged; }
  void SetHover(TJWLControl* control);
  void SetFocused(TJWLControl* control);
  void SetPressed(TJWLControl* control);
  void SetDragged(TJWLControl* control);
  void SetModal(TJWLControl& control, bool isModal);
  TJWLControl* GetModal() const { return FModals.empty() ? nullptr : FModals.back(); }
  std::vector<TJWLControl*>& GamesDialog() { return FGamesDialog; }
  // The last open game dialog whose "Modal" is set.
  TJWLControl* GetGameDialog() const;
  std::vector<TJWLControl*>& Popups() { return FPopups; }
  std::vector<TJWLControl*>& Listeners() { return FListeners; }
  TVector2f MousePos() const { return FMousePos; }
  void SetMousePos(TVector2f p) { FMousePos = p; }
  TVector2f MousePosCamera() const { return FMousePosCamera; }
  void SetMousePosCamera(TVector2f p) { FMousePosCamera = p; }
  float TravaGuiTickCont() const { return FTravaGuiTickCont; }
  void SetTravaGuiTickCont(float seconds) { FTravaGuiTickCont = seconds; }
  TJWLControl* ComponentAt(float x, float y, const TJWLControl* selected = nullptr,
                           const TJWLControl* ignore = nullptr) const;
  // Whether a control found under the mouse may receive mouse input.
  bool AcceptsMouse(const TJWLControl& control) const;

  // [SECTION] What the extended engine adds: sounds and the game board
  virtual void PlaySfx(const std::string& /*name*/) {}
  // Asked for the click sounds buttons name beyond the usual one, so they are ready when clicked.
  virtual void LoadSfx(const std::string& /*name*/) {}
  // Starts name as the ambient sound at volume (0-100); the stream's id, 0 when nothing plays.
  virtual int32_t PlaySomAmbiente(const std::string& /*name*/, bool /*looped*/, float /*volume*/, float /*delay*/) {
    return 0;
  }
  // Whether the root's first child is a game board, and whether a game object is selected on it; buttons
  // keep quiet while one is.
  enum TJWLGameSelection : uint8_t { gsNoGame, gsNothingSelected, gsObjectSelected };
  virtual TJWLGameSelection GameSelection() const;

  // [SECTION] Searches and script
  TJWLControl* ComponentByName(std::string_view name) const;
  TJWLControl* ComponentByType(std::string_view className) const;
  void ExecuteScript(std::string_view text);
  // Runs a handler by global name with the sender; never throws. 0 for no handler, a failure or a
  // non-number result.
  int ExecuteEvent(TJWLControl* sender, std::string_view functionName);
  const std::string& ErrorMessage() const { return FErrorMessage; }
  virtual void ClearScript();

  // Called by every control as it is made and freed.
  void ControlCreated(const TJWLControl& control) { FLive.insert(&control); }
  void ControlDestroyed(const TJWLControl& control);

 protected:
  virtual void PreLoading() {}
  virtual void mouseMoved(const TJWLMouseEvent& event);
  virtual void mousePressed(const TJWLMouseEvent& event);
  virtual void mouseReleased(const TJWLMouseEvent& event);
  // To the hovered control, then up its parents until one uses the wheel.
  virtual void mouseWheel(const TJWLMouseEvent& event);
  virtual void keyPressed(const TJWLKeyboardEvent& event);
  virtual void keyReleased(const TJWLKeyboardEvent& event);
  virtual void KeyText(const TJWLTextEvent& event);

 private:
  void NewScript();
  // The project images and fonts are resolved for: the one being read while a file loads (its controls
  // ask as they are made), else the running one.
  TJWLGuiProject& ResolvingProject() const { return FReading ? *FReading : *FProject; }
  void RunPendingLoad();
  // Runs the OnClick of the focused control's Enter button; true when one ran.
  bool RunEnterButton();
  void MoveFocusToNextSibling();
  void UpdateCamera(float frameTime);
  TJWLControl* ContainerAt(const TJWLContainer& container, TVector2f mouse, const TJWLControl* selected,
                           const TJWLControl* ignore) const;
  template <class TKeyEvent, class THandler>
  void SendToListeners(const TKeyEvent& event, THandler handler);

  TJWLControlFactory FFactory;
  std::unordered_set<const TJWLControl*> FLive;
  TJWLImageList* FImages = nullptr;
  TJWLFontList* FFonts = nullptr;
  TJWLAnimationSet* FAnimations = nullptr;
  TJWLSkin* FSkin = nullptr;
  std::string FLocale;
  std::unique_ptr<TJWLScript> FScript;
  std::unique_ptr<TJWLGuiProject> FProject;
  TJWLGuiProject* FReading = nullptr;
  TJWLGuiViewport FViewport;
  std::vector<TJWLControl*> FModals;
  std::vector<TJWLControl*> FGamesDialog;
  std::vector<TJWLControl*> FPopups;
  std::vector<TJWLControl*> FListeners;
  TJWLControl* FHover = nullptr;
  TJWLControl* FFocused = nullptr;
  TJWLControl* FPressed = nullptr;
  TJWLControl* FDragged = nullptr;
  TVector2f FMousePos;
  TVector2f FMousePosCamera;
  float FTravaGuiTickCont = 0;
  int FWaitToUpdate = 0;
  bool FCameraNeedReset = false;
  std::string FErrorMessage;
  std::string FProgramFolder;
  std::string FDataFolder;
  bool FAutoLoadImages = true;
  std::vector<std::string> FAutoLoadedImages;
  std::vector<std::string> FLevelImages;
  std::vector<std::string> FSfxList;
  std::string FPendingLoad;
};

// A property of the control's class read as a boolean; false when the class has no such property. The
// routing rules ask classes defined later this way.
bool JWLControlFlag(const TJWLControl& control, std::string_view property);
std::string JWLControlText(const TJWLControl& control, std::string_view property);
