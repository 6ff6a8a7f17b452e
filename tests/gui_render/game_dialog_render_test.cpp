// Game dialogs on the offscreen window: the blurred, darkened screen behind them, their close button, the
// ways they close, and which of them stay visible after loading.
#include "engine/core/jwlEvent.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExShapes.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "platform/backend/window_backend.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "gui_render_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace bsl::test {
namespace {

constexpr int kSize = 256;
constexpr uint32_t kRed = Rgba(255, 0, 0);
constexpr uint32_t kCloseGreen = Rgba(0, 255, 0);
// Red under the fully grown overlay: the snapshot, then black at alpha 70.
constexpr uint32_t kShadedRed = Rgba(185, 0, 0);

class GameDialogRender : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    // One green 16 x 16 element: the close button's.
    FSkin = std::make_unique<TJWLSkin>(MakeTexture(16, 16, std::vector<uint32_t>(16 * 16, kCloseGreen)));
    FSkin->Elements().Add(TGameDialog::CloseElement, {0, 16, 0, 16});
    FSkin->Initialize();
    Engine.SetSkin(FSkin.get());
    Engine.Project().SetWidth(kSize);
    Engine.Project().SetHeight(kSize);
    Engine.SetViewport({0, 0, kSize, kSize});
    // The left half red: the snapshot's blur shows across its edge.
    auto& back = Add<TJWLRect>(Engine.GetRoot(), "back", 0, 0, kSize / 2, kSize);
    back.SetColor(0xFF0000);
  }
  void TearDown() override {
    LeftButton(false);
    Engine.GetRoot().Clear();
    Engine.SetSkin(nullptr);
    FSkin.reset();
    TRenderFixture::TearDown();
  }

  template <class T>
  T& Add(TJWLContainer& parent, const std::string& name, float x, float y, float w, float h) {
    auto& control = static_cast<T&>(parent.Controls().Add(std::make_unique<T>(Engine)));
    control.SetName(name);
    return Placed(control, x, y, w, h);
  }
  TGameDialog& Dialog(TJWLContainer& parent, const std::string& name) {
    auto& dialog = Add<TGameDialog>(parent, name, 140, 140, 100, 100);
    dialog.SetVisible(false);
    return dialog;
  }
  // Frames of 1/50 s, each updated and drawn.
  void Frames(float seconds) {
    for (float t = 0; t < seconds - 0.01f; t += 0.02f) {
      Engine.Update(0.02f);
      scr_Clear();
      Engine.Render();
    }
  }
  static void LeftButton(bool down) {
    TWindowEvent event;
    event.Kind = down ? TWindowEventKind::MouseDown : TWindowEventKind::MouseUp;
    InputHandleEvent(event);
  }
  void Click(int x, int y) {
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0));
    LeftButton(true);
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0));
    LeftButton(false);
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0));
  }
  bool Open(const TGameDialog& dialog) {
    const auto& open = Engine.GamesDialog();
    return std::find(open.begin(), open.end(), &dialog) != open.end();
  }

  std::unique_ptr<TJWLSkin> FSkin;
  TJWLGuiEngineEX Engine;
};

// Shown, the dialog joins the open dialogs, gets its close button, and the screen behind it turns into
// its blurred snapshot that darkens as the overlay grows; its button closes it and the screen clears.
TEST_F(GameDialogRender, OpensOverItsBlurredSnapshotAndClosesByItsButton) {
  TGameDialog& dialog = Dialog(Engine.GetRoot(), "dlg");
  Frames(0.1f);
  EXPECT_TRUE(ColorNear(Pixel(20, 20), kRed));
  EXPECT_EQ(Engine.OverlayTexture(), nullptr);

  dialog.SetVisible(true);
  EXPECT_TRUE(Open(dialog));
  EXPECT_EQ(Engine.GetGameDialog(), &dialog);
  Frames(1.2f);
  ASSERT_NE(Engine.OverlayTexture(), nullptr);
  EXPECT_FLOAT_EQ(dialog.OverlayAlpha(), 1);
  EXPECT_TRUE(ColorNear(Pixel(20, 20), kShadedRed, 4));
  // The snapshot is blurred: both sides of the red edge come out between red and black.
  const uint32_t inside = Pixel(kSize / 2 - 1, 20), outside = Pixel(kSize / 2, 20);
  EXPECT_LT(inside & 0xFF, 180u);
  EXPECT_GT(outside & 0xFF, 5u);

  TJWLButtonFont* button = dialog.CloseButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "dlgcbutton");
  EXPECT_FALSE(button->Saveable());
  EXPECT_EQ(button->Left(), 100 - 35);
  EXPECT_EQ(button->Width(), 16);
  EXPECT_TRUE(ColorNear(Pixel(140 + 65 + 8, 140 + 8), kCloseGreen));

  Click(140 + 65 + 8, 140 + 8);
  Frames(0.5f);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(Open(dialog));
  EXPECT_EQ(dialog.Left(), 140) << "back in its place for the next showing";
  EXPECT_TRUE(ColorNear(Pixel(20, 20), kRed));
}

// A second dialog over the first, asking for the overlay of the prior one, leaves the first under the
// overlay and the first's contents over it: the overlay is drawn once a frame.
TEST_F(GameDialogRender, TheOverlayIsDrawnOnceAFrame) {
  TGameDialog& first = Dialog(Engine.GetRoot(), "first");
  first.SetLeft(10);
  Add<TJWLRect>(first, "blue", 0, 0, 100, 100).SetColor(0x0000FF);
  TGameDialog& second = Dialog(Engine.GetRoot(), "second");
  second.SetUseOverlayPriorDialog(true);
  first.SetVisible(true);
  Frames(1.2f);
  second.SetVisible(true);
  Frames(1.2f);
  EXPECT_TRUE(first.OverlayApplies());
  EXPECT_TRUE(second.OverlayApplies());
  EXPECT_TRUE(ColorNear(Pixel(20, 20), kShadedRed, 4));
  EXPECT_TRUE(ColorNear(Pixel(60, 190), Rgba(0, 0, 255)));
}

// Turned or scaled, the dialog draws itself into a target of its own, drawn back about its centre; back at
// scale 1 and no rotation the target goes.
TEST_F(GameDialogRender, ATurnedOrScaledDialogDrawsThroughItsOwnTarget) {
  TGameDialog& dialog = Dialog(Engine.GetRoot(), "dlg");
  dialog.SetUseOverlay(false);
  dialog.SetUseCloseButton(false);
  Add<TJWLRect>(dialog, "blue", 0, 0, 100, 100).SetColor(0x0000FF);
  dialog.SetVisible(true);
  Frames(0.5f);
  EXPECT_FALSE(dialog.HasRenderTarget());
  EXPECT_TRUE(ColorNear(Pixel(145, 145), Rgba(0, 0, 255)));
  dialog.SetScale(0.5f);
  Frames(0.04f);
  ASSERT_TRUE(dialog.HasRenderTarget());
  EXPECT_TRUE(ColorNear(Pixel(145, 145), Rgba(0, 0, 0))) << "outside the half-size dialog";
  EXPECT_TRUE(ColorNear(Pixel(170, 170), Rgba(0, 0, 255)));
  EXPECT_TRUE(ColorNear(Pixel(210, 210), Rgba(0, 0, 255)));
  EXPECT_TRUE(ColorNear(Pixel(235, 235), Rgba(0, 0, 0)));
  dialog.SetScale(1);
  dialog.SetRotation(45);
  Frames(0.04f);
  ASSERT_TRUE(dialog.HasRenderTarget());
  EXPECT_TRUE(ColorNear(Pixel(145, 145), Rgba(0, 0, 0))) << "a corner turned away";
  EXPECT_TRUE(ColorNear(Pixel(190, 142), Rgba(0, 0, 255))) << "a corner turned in";
  dialog.SetRotation(0);
  Frames(0.04f);
  EXPECT_FALSE(dialog.HasRenderTarget());
  EXPECT_TRUE(ColorNear(Pixel(145, 145), Rgba(0, 0, 255)));
}

// Tag 5 only fades, at once, in place and full size; a script closes the modal dialog at once; inside the
// scene container a click outside closes the dialog on the next update.
TEST_F(GameDialogRender, OtherWaysToClose) {
  TGameDialog& tagged = Dialog(Engine.GetRoot(), "tagged");
  tagged.SetTag(5);
  tagged.SetVisible(true);
  Frames(0.5f);
  tagged.CloseAction();
  Frames(0.04f);
  EXPECT_FALSE(tagged.Visible());
  EXPECT_EQ(tagged.Left(), 140);
  EXPECT_EQ(tagged.Scale(), 1);

  TGameDialog& scripted = Dialog(Engine.GetRoot(), "scripted");
  scripted.SetVisible(true);
  Frames(0.1f);
  Engine.Script().RunString("CloseModal()");
  EXPECT_FALSE(scripted.Visible());
  EXPECT_FALSE(Open(scripted));

  auto& scene = Add<TJWLGameContainer>(Engine.GetRoot(), "scene", 0, 0, kSize, kSize);
  TGameDialog& inScene = Dialog(scene, "inScene");
  TGameDialog& outside = Dialog(Engine.GetRoot(), "outside");
  inScene.SetVisible(true);
  outside.SetVisible(true);
  outside.SetModal(false);
  Frames(0.5f);
  Click(10, 10);
  Engine.Update(0.02f);
  EXPECT_TRUE(inScene.Visible()) << "closes on the next update";
  Engine.Update(0.02f);
  Frames(0.5f);
  EXPECT_FALSE(inScene.Visible());
  EXPECT_TRUE(outside.Visible()) << "auto-close works only in the scene";
}

// After loading, game dialogs stored visible are hidden on the first frame, except "formWellDone" and
// those that may be loaded visible.
TEST_F(GameDialogRender, OnlyTheWellDoneDialogAndThoseAllowedStayVisibleAfterLoading) {
  Dialog(Engine.GetRoot(), TGameDialog::WellDoneName).SetVisible(true);
  Dialog(Engine.GetRoot(), "formOther").SetVisible(true);
  TGameDialog& allowed = Dialog(Engine.GetRoot(), "formAllowed");
  allowed.SetCanbeLoadedVisible(true);
  allowed.SetVisible(true);
  Engine.Update(0.02f);  // close buttons made
  TTempDir temp;
  Engine.Project().SaveToFile(temp.Path("dialogs.jwlgui"));
  ASSERT_TRUE(Engine.LoadFromFile(temp.Path("dialogs.jwlgui")));
  Engine.Init(true);
  const auto visible = [&](const char* name) { return Engine.ComponentByName(name)->Visible(); };
  EXPECT_TRUE(visible("formOther")) << "hidden on the next frame, not while loading";
  EXPECT_EQ(dynamic_cast<TGameDialog&>(*Engine.ComponentByName("formOther")).Controls().Count(), 0u)
      << "close buttons are not saved";
  Engine.Update(0.02f);
  EXPECT_TRUE(visible(TGameDialog::WellDoneName));
  EXPECT_FALSE(visible("formOther"));
  EXPECT_TRUE(visible("formAllowed"));
}

}  // namespace
}  // namespace bsl::test
