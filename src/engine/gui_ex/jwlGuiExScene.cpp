// Scene files: the state of a hidden-object scene saved beside the player's files and read back when the
// level opens again, and levels loaded by scripts.
#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

namespace {

constexpr std::string_view kSceneClass = "TJWLGameContainer";

}  // namespace

std::string TJWLGuiEngineEX::SceneFileName() const {
  // Empty without a hidden-object game. Otherwise it is the save folder plus player name, "_", the
  // current level's file title and ".sav".
  if (!FHOGame) return {};
  return FHOGame->SaveGamePath() + FHOGame->PlayerName + "_" + JWLFileTitle(LevelAtual) + ".sav";
}

void TJWLGuiEngineEX::SalvaCena() {
  // The held item is returned before anything is saved.
  ReturnHeldItem();
  auto* scene = dynamic_cast<TJWLGameContainer*>(ComponentByType(kSceneClass));
  if (FHOGame && scene) {
    file_MakeDir(FHOGame->SaveGamePath());
    // A failed save is only logged; the scene's own SaveScene, SaveGlobal and the flag below still
    // run.
    try {
      Project().SaveToFile(SceneFileName());
    } catch (const EJWLError& e) {
      log_Add("Could not save the scene " + SceneFileName() + ": " + e.what());
    }
    scene->SaveScene();
  }
  SaveGlobal();
  // Tells the next CarregaCena that there is a scene to read back.
  CarregaSaveGame = true;
}

void TJWLGuiEngineEX::CarregaCena() {
  // Works only after a SalvaCena. It reads the scene file over the loaded level when the level has
  // a scene container and that file exists; global data is loaded either way.
  if (!CarregaSaveGame) return;
  if (ComponentByType(kSceneClass) && file_Exists(SceneFileName())) LoadFromFile(SceneFileName(), true);
  LoadGlobal();
  CarregaSaveGame = false;
}

void TJWLGuiEngineEX::LoadLevel(const std::string& fileName) {
  Loading = true;
  MouseLeftDown = MouseRightDown = false;
  // Saving has to come before LevelAtual changes, because SceneFileName is built from the current
  // level.
  SalvaCena();
  SetHover(nullptr);
  SetFocused(nullptr);
  SetPressed(nullptr);
  SetDragged(nullptr);
  // CarregaCena below builds the file name from this new level.
  LevelAtual = fileName;
  LoadFromFile(fileName, true);
  CarregaCena();
  Init(true);
  Loading = false;
}
