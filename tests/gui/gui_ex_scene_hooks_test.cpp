// What the extended engine tells the scene container, the custom cursor, and the game dialog's script
// properties.
#include "engine/core/jwlEvent.h"
#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExCursor.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "ex_fixture.h"
#include "platform/bsl_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiExSceneHooks : public ::testing::Test {
 protected:
  GuiExSceneHooks() : Game(&Engine, "Ardentine", Folder.Path("data"), Folder.Root()) {
    Engine.SetHOGame(&Game);
    Engine.Project().SetWidth(1024);
    Engine.Project().SetHeight(768);
    Engine.SetViewport({0, 0, 1024, 768});
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    Engine.Script().OnError = [this](TJWLScript&, const std::string& text) { Printed.push_back("error " + text); };
    Scene = &Add<TJWLGameContainer>(Engine.GetRoot(), "scene", 0, 0, 1024, 768);
  }
  ~GuiExSceneHooks() override { Engine.GetRoot().Clear(); }

  template <class T>
  T& Add(TJWLContainer& parent, const std::string& name, float x, float y, float w, float h) {
    return Place(static_cast<T&>(parent.Controls().Add(std::make_unique<T>(Engine))), name, x, y, w, h);
  }
  std::vector<std::string> Run(const std::string& text) {
    Engine.Init(false);
    Engine.Script().RunString(text);
    return std::exchange(Printed, {});
  }
  void Press(int x, int y) {
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0));
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0));
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0));
  }

  TTempDir Folder;
  TJWLGuiEngineEX Engine;
  TJWLHiddenObjectGame Game;
  TJWLGameContainer* Scene = nullptr;
  std::vector<std::string> Printed;
};

// Only a press handler that returns 1, on a layer right inside the scene, counts as a valid click.
TEST_F(GuiExSceneHooks, ALayerWhosePressHandlerSaysOneTellsTheScene) {
  auto& panel = Add<TJWLContainer>(*Scene, "panel", 500, 0, 400, 400);
  TJWLLayer& direct = Add<TJWLLayer>(*Scene, "direct", 0, 0, 100, 100);
  TJWLLayer& nested = Add<TJWLLayer>(panel, "nested", 0, 0, 100, 100);
  Run("function Hit() return 1 end function Miss() return 0 end function Other() return 2 end");
  const struct {
    TJWLLayer* Layer;
    const char* Handler;
    int Counted;
  } cases[] = {{&direct, "Hit", 1}, {&direct, "Miss", 0}, {&direct, "Other", 0}, {&nested, "Hit", 0}};
  for (const auto& c : cases) {
    const int before = Scene->ValidClicks();
    c.Layer->SetOnMousePressed(c.Handler);
    Press(static_cast<int>(c.Layer->GetClientRect().Left) + 10, 10);
    EXPECT_EQ(Scene->ValidClicks() - before, c.Counted) << c.Layer->Name() << " " << c.Handler;
  }
  direct.SetEnabled(false);
  direct.SetOnMousePressed("Hit");
  Press(10, 10);
  EXPECT_EQ(Scene->ValidClicks(), 1) << "a disabled layer runs nothing";
}

// ChangeParent lets go of the scene's held object before it moves the control; a target that is no
// container moves nothing and keeps the selection.
TEST_F(GuiExSceneHooks, ChangeParentDeselectsInTheScene) {
  TJWLLayer& layer = Add<TJWLLayer>(*Scene, "item", 0, 0, 10, 10);
  auto& box = Add<TJWLContainer>(Engine.GetRoot(), "box", 0, 0, 10, 10);
  Add<TJWLLayer>(Engine.GetRoot(), "notbox", 0, 0, 10, 10);
  Scene->SetObjectSelected(true);
  Run("ChangeParent('item', 'notbox')");
  EXPECT_TRUE(Scene->ObjectSelected());
  EXPECT_EQ(layer.Parent(), Scene);
  Run("ChangeParent('item', 'box')");
  EXPECT_FALSE(Scene->ObjectSelected());
  EXPECT_EQ(layer.Parent(), &box);
}

// Saving the scene runs the container's hook after the scene file is written; without a scene there is
// no hook to run and no scene file.
TEST_F(GuiExSceneHooks, SavingTheSceneRunsTheContainersHook) {
  Engine.LevelAtual = "levels/mill.jwlgui";
  int runs = 0;
  bool fileThere = false;
  Scene->OnSaveScene = [&](TJWLGameContainer& scene) {
    ++runs;
    EXPECT_EQ(&scene, Scene);
    fileThere = file_Exists(Engine.SceneFileName());
  };
  Engine.SalvaCena();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(fileThere);
  EXPECT_TRUE(Engine.CarregaSaveGame);
}

// The custom cursor follows the mouse and takes the cursor of the layer under it, and the arrow while a
// game dialog is open unless the mouse is over the dialog's own layers.
TEST_F(GuiExSceneHooks, TheCustomCursorFollowsTheMouseAndTheLayerUnderIt) {
  EXPECT_EQ(Engine.Cursor, nullptr);
  TJWLImage image;
  Engine.UseCustomCursor(&image);
  ASSERT_NE(Engine.Cursor, nullptr);
  EXPECT_EQ(Engine.Image, &image);
  TJWLLayer& hand = Add<TJWLLayer>(*Scene, "hand", 100, 100, 50, 50);
  hand.SetCursor("cursor-hand");
  auto& dialog = Add<TGameDialog>(Engine.GetRoot(), "dialog", 600, 100, 200, 200);
  dialog.SetVisible(false);
  TJWLLayer& inDialog = Add<TJWLLayer>(dialog, "inDialog", 0, 0, 50, 50);
  inDialog.SetCursor("cursor-eye");

  const struct {
    int X, Y;
    bool DialogOpen;
    const char* Pattern;
  } cases[] = {{120, 120, false, "cursor-hand"},
               {400, 400, false, TJWLGuiCursor::DefaultPattern},
               {120, 120, true, TJWLGuiCursor::ArrowPattern},
               {610, 110, true, "cursor-eye"}};
  for (const auto& c : cases) {
    dialog.SetVisible(c.DialogOpen);
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, c.X, c.Y, 0));
    Engine.Update(0.02f);
    EXPECT_EQ(Engine.Cursor->Pattern(), c.Pattern) << c.X << "," << c.Y;
    EXPECT_EQ(Engine.Cursor->Position().X, c.X);
  }
  Engine.UseCustomCursor(nullptr);
  EXPECT_EQ(Engine.Cursor, nullptr);
}

// A game dialog's Modal is a script property and its picture a read-only script object.
TEST_F(GuiExSceneHooks, GameDialogScriptProperties) {
  auto& dialog = Add<TGameDialog>(Engine.GetRoot(), "dialog", 0, 0, 100, 100);
  dialog.Image().SetImage("frame");
  EXPECT_EQ(Run("Print(dialog.Modal) dialog.Modal = false Print(dialog.Modal, dialog.Image.Image)"),
            (std::vector<std::string>{"true", "false", "frame"}));
  EXPECT_FALSE(dialog.Modal());
  const auto refused = Run("dialog.Image = nil");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].rfind("error ", 0), 0u);
}

}  // namespace
