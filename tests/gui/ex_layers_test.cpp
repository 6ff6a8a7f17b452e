// The layers built on TJWLLayer and the camada: frame animation, parallax scrolling, the orbit about
// the parent's pivot, and the script properties these classes add.
#include "ex_fixture.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/gui_ex/jwlGuiExButtonImage.h"
#include "engine/gui_ex/jwlGuiExCamada.h"
#include "engine/graphics/CoolSprite.h"
#include "engine/gui_ex/jwlGuiExLayers.h"
#include "support/temp_dir.h"

#include <cmath>
#include <fstream>

namespace {

using Strings = std::vector<std::string>;

// Fixture that registers one image, "anim", with four 4×4 patterns: three share the prefix "run"
// and one does not. It hands that image list to the engine.
class GuiExLayers : public GuiEx {
 protected:
  GuiExLayers() {
    TJWLImage& image = Images.Add("anim");
    // A layer whose anim name is "run" therefore has three frames, and "other" does not count as
    // one of them.
    for (const char* name : {"run1", "run2", "run3", "other"}) image.Patterns.Add(name, 0, 0, 4, 4);
    Engine.SetImages(&Images);
  }
  // Clears the root in the destructor body, while Images still exists, because the engine was
  // given a pointer to it.
  ~GuiExLayers() override { Engine.GetRoot().Clear(); }
  TJWLImageList Images;
};

TEST_F(GuiExLayers, FrameAnimationStepsThroughTheNumberedPatterns) {
  auto& layer = Make<TJWLLayerAnim>("Anim");
  layer.SetAnimName("run");
  layer.SetSpeed(2);  // two frames a second
  const TJWLImage& image = Images.Items(0);
  Strings frames;
  for (int i = 0; i < 4; ++i) {
    // Sampled at 0.25, 0.75, 1.25 and 1.75 s at two frames a second, the frame index is 0, 1, 2
    // and then 3. With only three frames, the looped layer wraps back to 0.
    Advance(layer, i == 0 ? 0.25f : 0.5f);  // the middle of each half second
    frames.push_back(std::to_string(layer.Frame(image)));
  }
  EXPECT_EQ(frames, (Strings{"0", "1", "2", "0"}));
  layer.SetLooped(false);
  // Five seconds at two frames a second runs far past the third frame, so only the non-looped hold
  // shows.
  Advance(layer, 5);
  EXPECT_EQ(layer.Frame(image), 2);  // stays on the last
  layer.SetAnimName("walk");
  EXPECT_EQ(layer.Frame(image), -1);  // no such patterns: nothing drawn
}

TEST_F(GuiExLayers, ParallaxScrollsOnlyWhileActiveAndScriptsDriveIt) {
  auto& layer = Make<TJWLLayerParallax>("Sky");
  // Setting the moves does not make the layer active, so the next second of updates leaves it in
  // place.
  EXPECT_EQ(Run("Sky.MoveX = 10; Sky.MoveY = -4; Print(Sky.MoveX, Sky.Active)"), (Strings{"10", "false"}));
  Advance(layer, 1);
  EXPECT_EQ(layer.PositionX(), 0);
  EXPECT_EQ(Run("Sky.Active = true"), Strings{});
  // After one second of updates, MoveX 10 and MoveY -4 give positions 10 and -4, so the moves are
  // applied per second.
  Advance(layer, 1, 0.25f);
  EXPECT_FLOAT_EQ(layer.PositionX(), 10);
  EXPECT_FLOAT_EQ(layer.PositionY(), -4);
  EXPECT_EQ(Run("Sky.PositionX = 3; Print(Sky.PositionX)"), Strings{"3"});
}

TEST_F(GuiExLayers, CamadaKeepsItsDistanceToTheTurningParentsPivot) {
  auto& parent = Make<TJWLCamada>("Parent", 100, 100, 40, 40);
  parent.Pivot().Center = false;
  parent.Pivot().X = 20;
  parent.Pivot().Y = 20;
  // The child is added through the parent's Controls, which makes the parent's pivot the centre it
  // turns about.
  auto& child = static_cast<TJWLCamada&>(parent.Controls().Add(std::make_unique<TJWLCamada>(Engine)));
  child.Pivot().Center = false;  // its pivot is its top-left
  child.SetLeft(50);             // 30 right of the parent's pivot
  child.SetTop(20);
  child.Update(0.01f);  // measures
  child.Update(0.01f);
  EXPECT_EQ(child.Left(), 50);  // nothing turned, nothing moved
  parent.SetRotation(90);
  child.Update(0.01f);
  // The offset (30, 0) from the pivot (20, 20) turns a quarter to (0, 30), putting the child at
  // (20, 50). At a half turn it becomes (-30, 0), putting it at (-10, 20).
  EXPECT_NEAR(child.Left(), 20, 1e-3);  // a quarter turn: now 30 below the pivot
  EXPECT_NEAR(child.Top(), 50, 1e-3);
  parent.SetRotation(180);
  child.Update(0.01f);
  EXPECT_NEAR(child.Left(), -10, 1e-3);
  EXPECT_NEAR(child.Top(), 20, 1e-3);
}

TEST_F(GuiExLayers, ScriptPropertiesOfCamadasAndImageButtons) {
  auto& camada = Make<TJWLCamada>("Camada");
  auto& plus = Make<TJWLButtonFontImagePlus>("Plus");
  EXPECT_EQ(Run("Camada.Focusable = false; Plus.BlackWhite = true; Plus.Checked = true; Plus.PatternName = 'btn_';"
                "Print(Camada.Focusable, Plus.BlackWhite, Plus.Checked, Plus.PatternName)"),
            (Strings{"false", "true", "true", "btn_"}));
  EXPECT_FALSE(camada.GetFocusable());
  EXPECT_TRUE(plus.BlackWhite() && plus.Checked());
  EXPECT_EQ(plus.Image().Pattern, "btn_");
}

TEST_F(GuiExLayers, CutOutSpriteLayerPlaysItsFileAtTheFilesRate) {
  const TTempDir folder;
  // Writes a sprite file with frames 1 to 5 at 10 FPS into a temporary folder, which then becomes
  // the project's base directory.
  std::ofstream(folder.Path("walk.txt")) << "CoolSprite\nStartFrame=1\nEndFrame=5\nFPS=10\n";
  Engine.Project().DiretorioBase = folder.Path("");
  auto& sprite = Make<TCoolSprite>("Walk");
  sprite.SetFileName("missing.txt");
  EXPECT_EQ(sprite.Animation(), nullptr);
  sprite.SetFileName("walk.txt");
  ASSERT_NE(sprite.Animation(), nullptr);
  ASSERT_EQ(sprite.Animation()->Root()->AnimFPS, 10);
  sprite.SetLooped(true);
  Advance(sprite, 0.45f);
  EXPECT_NEAR(sprite.Frame(), 4.5f, 1e-3);
  // 0.45 s at 10 FPS gives 4.5. A further 0.1 s passes EndFrame 5, so the looped sprite wraps to
  // StartFrame 1.
  Advance(sprite, 0.1f);  // past the end: back to the start
  EXPECT_NEAR(sprite.Frame(), 1, 1e-3);

  sprite.SetLooped(false);
  sprite.SetOnAnimationEnded("Ended");
  Run("function Ended() Print('ended') end");
  // Not looped, 0.6 s carries it past the end, so it stops at 5 and calls the OnAnimationEnded
  // function once.
  Advance(sprite, 0.6f);
  EXPECT_EQ(sprite.Frame(), 5);  // held at the end
  const Strings heard = std::exchange(Printed, {});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "ended");
  sprite.SetVisible(false);
  Advance(sprite, 0.1f);
  // Hiding the sprite sets its frame to 0 on the next update.
  EXPECT_EQ(sprite.Frame(), 0);
}

}  // namespace
