// The particle layer on the extended engine's manual particle manager, and the script functions that play
// the animated controls, with their argument errors.
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticleSystem.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlGuiImagem.h"
#include "engine/gui_ex/jwlGuiLabelWriting.h"
#include "engine/gui_ex/jwlGuiSparkles.h"
#include "engine/gui_ex/jwlGuiWAnimation.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

class GuiExMedia : public ::testing::Test {
 protected:
  GuiExMedia() : Game(&Engine, "Ardentine", Folder.Path("data"), Folder.Root()) {
    Engine.SetHOGame(&Game);
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    Engine.Script().OnError = [this](TJWLScript&, const std::string& message) { Printed.push_back("error " + message); };
    // One burst of ten particles living half a second.
    file_MakeDir(Folder.Path("data"));
    file_MakeDir(Folder.Path("data/particles"));
    TJWLParticleEffect effect;
    effect.EmissionRepeats = 1;
    effect.EmissionCount = 10;
    effect.Life = {0.5f, 0.5f};
    effect.SaveToFile(Folder.Path("data/particles/spark.jwlpar"));
  }
  ~GuiExMedia() override { Engine.GetRoot().Clear(); }

  template <class T>
  T& Make(const std::string& name, TJWLContainer* parent = nullptr) {
    TJWLControl* control = Engine.Factory().CreateControl(T::Class.Name, Engine, parent ? *parent : Engine.GetRoot());
    control->SetName(name);
    return static_cast<T&>(*control);
  }
  // Runs the chunk after Init, so it knows the controls made since; what it printed, errors included.
  Strings Run(const std::string& text) {
    Engine.Init(false);
    Engine.Script().RunString(text);
    return std::exchange(Printed, {});
  }
  void Frames(float seconds) {
    for (float t = 0; t < seconds - 0.025f; t += 0.05f) Engine.Update(0.05f);
  }

  TTempDir Folder;
  TJWLImageList Images;  // outlives the engine, whose project unloads images when it goes
  TJWLGuiEngineEX Engine;
  TJWLHiddenObjectGame Game;
  Strings Printed;
};

// Started from a script after a delay, the layer's system bursts at the layer's emitter, its particles
// live out, the handler runs once and the system goes back to the manual manager's pool.
TEST_F(GuiExMedia, ParticleLayerPlaysAfterItsDelayAndEnds) {
  auto& layer = Make<TJWLLayerParticle>("Sparks");
  layer.SetLeft(100);
  layer.SetTop(40);
  layer.SetAutoPlay(false);
  layer.SetParticleName("spark");
  layer.SetOnParticleEnded("Ended");
  ASSERT_NE(layer.System(), nullptr);
  EXPECT_FALSE(layer.System()->Active);
  Run("ended = 0\nfunction Ended() ended = ended + 1 end");
  EXPECT_EQ(Run("PlayParticle('Sparks', 0.5)"), Strings{});
  Frames(0.4f);
  EXPECT_TRUE(layer.System()->Particles.empty()) << "still waiting";
  Frames(0.15f);
  ASSERT_NE(layer.System(), nullptr);
  EXPECT_EQ(layer.System()->Particles.size(), 10u);
  EXPECT_FLOAT_EQ(layer.System()->Position.X, 110);
  EXPECT_FLOAT_EQ(layer.System()->Position.Y, 50);
  EXPECT_TRUE(layer.AutoPlay()) << "a burst that does not repeat for ever";
  Frames(0.6f);
  EXPECT_EQ(layer.System(), nullptr);
  EXPECT_EQ(Run("Print(ended)"), Strings{"1"});
  EXPECT_TRUE(Engine.ParticlesManuais().SystemsAlive().empty());
}

// Hiding or stopping the layer stops its emission and its playing by itself; a hidden layer whose system
// never ran has not ended; an unknown effect gives no system and playing it does nothing.
TEST_F(GuiExMedia, ParticleLayerStopsWhenHiddenOrStopped) {
  auto& hidden = Make<TJWLLayerParticle>("Hidden");
  hidden.SetParticleName("spark");
  hidden.SetVisible(false);
  hidden.SetOnParticleEnded("Ended");
  auto& stopped = Make<TJWLLayerParticle>("Stopped");
  stopped.SetParticleName("spark");
  Run("ended = 0\nfunction Ended() ended = ended + 1 end");
  EXPECT_EQ(Run("StopParticle('Stopped')"), Strings{});
  for (TJWLLayerParticle* layer : {&hidden, &stopped}) {
    EXPECT_FALSE(layer->AutoPlay()) << layer->Name();
    EXPECT_TRUE(layer->Ended()) << layer->Name();
    ASSERT_NE(layer->System(), nullptr) << layer->Name();
    EXPECT_FALSE(layer->System()->Active) << layer->Name();
  }
  Frames(1);
  EXPECT_NE(hidden.System(), nullptr);
  EXPECT_EQ(Run("Print(ended)"), Strings{"0"});

  auto& unknown = Make<TJWLLayerParticle>("Unknown");
  unknown.SetParticleName("nothing");
  EXPECT_EQ(unknown.System(), nullptr);
  unknown.Play(0);
  Frames(0.1f);
  EXPECT_EQ(unknown.System(), nullptr);
}

// Keys added by a script sit half the picture's size from the given corner (no image here: on it); a
// copy plays looped, stops hidden; the source is reset and cleared.
TEST_F(GuiExMedia, PathPicturesFromAScript) {
  auto& source = Make<TJWLImagem>("Source");
  auto& copy = Make<TJWLImagem>("Copy");
  EXPECT_EQ(Run("AnimAddFrame('Source', 1, 100, 50); AnimAddFrame('Source', 0, 300, 50); CopyAnim('Source', 'Copy')"
                "; PlayAnim('Copy', 0, 1)"),
            Strings{});
  ASSERT_EQ(copy.Path().Items.Count(), 2);
  EXPECT_FLOAT_EQ(copy.Path().Items.Items(1).Position.X, 300);
  EXPECT_FLOAT_EQ(copy.Path().Items.Items(1).Position.Z, 1) << "the picture's scale";
  EXPECT_TRUE(copy.Path().Looped);
  Frames(1.5f);
  EXPECT_TRUE(copy.Playing()) << "looped";
  EXPECT_EQ(Run("StopAnim('Copy', true); ResetAnim('Source'); AnimClear('Source')"), Strings{});
  EXPECT_EQ(copy.PathStatus(), psStop);
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(source.Path().Items.Count(), 0);
  EXPECT_EQ(Run("PlayAnim('Copy', 0.5)"), Strings{});
  EXPECT_FLOAT_EQ(copy.PlayIn(), 0.5f);
}

// Without a delay the animation is shown, made active and plays at once; with one it waits. A writing
// label waits its own delay unless given one.
TEST_F(GuiExMedia, AnimationsAndLabelsFromAScript) {
  auto& animation = Make<TWAnimation>("Anim");
  animation.SetVisible(false);
  animation.SetTime(3);
  animation.SetLooped(true);  // with no frames it would end at once
  auto& label = Make<TJWLLabelWriting>("Writing");
  label.SetCaption("Hello");
  EXPECT_EQ(Run("PlayWAnim('Anim'); PlayLabel('Writing')"), Strings{});
  EXPECT_TRUE(animation.Visible());
  EXPECT_TRUE(animation.Active());
  EXPECT_TRUE(animation.getPlaying());
  EXPECT_FLOAT_EQ(animation.Time(), 0) << "reset first";
  EXPECT_FLOAT_EQ(label.Delay(), 2);
  EXPECT_TRUE(label.Playing());

  animation.Stop();
  EXPECT_EQ(Run("PlayWAnim('Anim', 1); PlayLabel('Writing', 0)"), Strings{});
  EXPECT_FALSE(animation.getPlaying());
  Engine.Update(0.05f);
  EXPECT_EQ(label.CaptionLocalized(), "") << "typing five letters in five seconds";
  Frames(1);
  EXPECT_TRUE(animation.getPlaying());
}

// The fading picture joins the scene container, is never saved nor hit, and fades out in its time.
TEST_F(GuiExMedia, FadingPictureInTheScene) {
  EXPECT_EQ(Run("CriaFadeOut(5, 6, 'pieces', 'gem', 0.5)"), Strings{}) << "no scene: nothing";
  auto& scene = Make<TJWLGameContainer>("Scene");
  const size_t before = scene.Controls().Count();
  EXPECT_EQ(Run("CriaFadeOut(5, 6, 'pieces', 'gem', 0.5)"), Strings{});
  ASSERT_EQ(scene.Controls().Count(), before + 1);
  auto& layer = dynamic_cast<TJWLLayer&>(scene.Controls()[before]);
  EXPECT_FALSE(layer.Saveable());
  EXPECT_FALSE(layer.GetFocusable());
  EXPECT_EQ(layer.Icon().Image, "pieces");
  EXPECT_EQ(layer.Icon().Pattern, "gem");
  EXPECT_FLOAT_EQ(layer.Left(), 5);
  EXPECT_FLOAT_EQ(layer.Top(), 6);
  Frames(0.25f);
  EXPECT_NEAR(layer.Alpha(), 0.5f, 0.06f);
  Frames(0.35f);
  EXPECT_FALSE(layer.Visible());
}

// Unloading a window's images frees those its load list marks for unloading, and every picture that
// drew one lets it go, inside the window or not; loading them again finds them for the window's layers.
TEST_F(GuiExMedia, WindowImagesUnloadAndLoadAgain) {
  TJWLImageList& images = Images;
  images.Add("pieces");
  images.Add("kept");
  Engine.SetImages(&images);
  Engine.Project().ImagesControlLoading.Items() = {{1, "pieces.png", "pieces", 0}, {0, "kept.png", "kept", 0}};
  auto& window = Make<TJWLContainer>("Window");
  auto& inside = Make<TJWLLayer>("Inside", &window);
  auto& kept = Make<TJWLLayer>("Kept", &window);
  auto& outside = Make<TJWLLayer>("Outside");
  for (auto [layer, image] : {std::pair{&inside, "pieces"}, std::pair{&kept, "kept"}, std::pair{&outside, "pieces"}}) {
    layer->Icon().SetImage(image);
    layer->Icon().Resolve(Engine);
    ASSERT_NE(layer->Icon().ResolvedImage(), nullptr) << image;
  }
  EXPECT_EQ(Run("UnloadWindowImages('Window')"), Strings{});
  EXPECT_EQ(images.Find("pieces"), nullptr);
  EXPECT_NE(images.Find("kept"), nullptr);
  EXPECT_EQ(inside.Icon().ResolvedImage(), nullptr);
  EXPECT_EQ(outside.Icon().ResolvedImage(), nullptr) << "would point at the freed image";
  EXPECT_NE(kept.Icon().ResolvedImage(), nullptr);

  images.Add("pieces");
  EXPECT_EQ(Run("LoadWindowImages('Window')"), Strings{});
  EXPECT_EQ(inside.Icon().ResolvedImage(), images.Find("pieces"));
  EXPECT_EQ(inside.Icon().Image, "pieces");
}

// Wrong arguments stop the script with an error naming the function and the argument; names that find
// nothing, or a control of another class, do nothing.
TEST_F(GuiExMedia, ScriptFunctionsCheckTheirArguments) {
  Make<TJWLImagem>("Pic");
  const struct {
    const char* Script;
    const char* Error;
  } cases[] = {
      {"PlayAnim()", "bad argument #1 to 'PlayAnim' (string expected, got no value)"},
      {"StopAnim({})", "bad argument #1 to 'StopAnim' (string expected, got table)"},
      {"ResetAnim()", "bad argument #1 to 'ResetAnim' (string expected, got no value)"},
      {"AnimClear(nil)", "bad argument #1 to 'AnimClear' (string expected, got nil)"},
      {"AnimAddFrame('Pic', 1, 2)", "bad argument #4 to 'AnimAddFrame' (number expected, got no value)"},
      {"AnimAddFrame('Pic', 'soon', 2, 3)", "bad argument #2 to 'AnimAddFrame' (number expected, got string)"},
      {"CopyAnim('Pic')", "bad argument #2 to 'CopyAnim' (string expected, got no value)"},
      {"PlayWAnim()", "bad argument #1 to 'PlayWAnim' (string expected, got no value)"},
      {"PlayParticle(true)", "bad argument #1 to 'PlayParticle' (string expected, got boolean)"},
      {"StopParticle()", "bad argument #1 to 'StopParticle' (string expected, got no value)"},
      {"PlayLabel()", "bad argument #1 to 'PlayLabel' (string expected, got no value)"},
      {"ResetaAnimacao()", "bad argument #1 to 'ResetaAnimacao' (string expected, got no value)"},
      {"CriaFadeOut(1, 2, 'img', 'pat')", "bad argument #5 to 'CriaFadeOut' (number expected, got no value)"},
      {"CriaFadeOut(1, 2, {}, 'pat', 1)", "bad argument #3 to 'CriaFadeOut' (string expected, got table)"},
      {"LoadWindowImages()", "bad argument #1 to 'LoadWindowImages' (string expected, got no value)"},
      {"UnloadWindowImages({})", "bad argument #1 to 'UnloadWindowImages' (string expected, got table)"},
  };
  for (const auto& c : cases) {
    const Strings printed = Run(c.Script);
    ASSERT_EQ(printed.size(), 1u) << c.Script;
    EXPECT_NE(printed[0].find(c.Error), std::string::npos) << c.Script << " gave " << printed[0];
  }
  EXPECT_EQ(Run("PlayAnim('Nobody'); StopAnim('Nobody'); AnimAddFrame('Nobody', 1, 2, 3); CopyAnim('Pic', 'Nobody')"
                "; PlayWAnim('Pic'); PlayParticle('Pic', 1); StopParticle('Pic'); PlayLabel('Pic')"
                "; ResetaAnimacao('Pic'); LoadWindowImages('Pic'); UnloadWindowImages('Nobody'); Print('on')"),
            Strings{"on"});
}

}  // namespace
