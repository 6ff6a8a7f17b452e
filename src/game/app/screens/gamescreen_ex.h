// TJWLGameScreenEX: a screen with its own extended GUI engine, fed with input once it has faded in
// past the half-way point; and CarregaGUI, the GUI file loading every screen uses.
#pragma once

#include "audio/GuiSound.h"
#include "engine/core/jwlGameScreen.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"

#include <memory>
#include <string>

class TJWLGameScreenEX : public TJWLGameScreen {
 public:
  TJWLGameScreenEX(TJWLScreenManager* manager, void* data, uint32_t ident);
  ~TJWLGameScreenEX() override;

  float LoadingTickCount = 0;
  bool TerminaLoading = false;
  bool ThreadLoadingFinishedNextFrame = false;

  void Init() override;
  void Shutdown() override;
  void Update(float frameTime) override;
  void Render() override;
  void Show() override;
  void MousePressed(int x, int y, int button, TJWLShiftSet shift) override;
  void MouseReleased(int x, int y, int button, TJWLShiftSet shift) override;
  // Keys reach the GUI here with the other events, once: they are not passed again from KeyPressed.
  void HandleEvent(const TJWLEvent& event) override;
  // Starts the background load of the pictures and effects listed beside the GUI file; the screen
  // stays idle until the frame after the game has taken them all.
  virtual void ThreadLoad(const std::string& guiFile);
  virtual void ThreadLoadingFinished() { SetLoadingInThread(false); }

  TJWLGuiEngineEX* GuiEngine() const { return FGuiEngine.get(); }
  bool Saindo() const { return FSaindo; }
  void SetSaindo(bool leaving) { FSaindo = leaving; }
  bool MouseIsDown() const { return FMouseIsDown; }
  void SetMouseIsDown(bool down) { FMouseIsDown = down; }
  bool LoadingInThread() const { return FLoadingInThread; }
  // Also the game-wide LoadingThread flag.
  void SetLoadingInThread(bool loading);

 private:
  void CreateGuiEngine();

  bool FSaindo = false;
  bool FMouseIsDown = false;
  bool FLoadingInThread = false;
  std::unique_ptr<TGuiSound> FSound;
  std::unique_ptr<TJWLGuiEngineEX> FGuiEngine;
};

// Loads a GUI file into the engine (a missing or bad file is logged and leaves the engine as it was),
// sets the 1024 x 768 viewport and applies the user's volumes to the engine and the game.
void CarregaGUI(TJWLGuiEngineEX& engine, const std::string& fileName, bool empty);
