// The controls that play over time, driven frame by frame: the typewriter label, the timer, the path
// pictures and the key-frame animations.
#include "ex_fixture.h"

#include <tuple>

#include "engine/gui_ex/jwlGuiContador.h"
#include "engine/gui_ex/jwlGuiImagem.h"
#include "engine/gui_ex/jwlGuiLabelWriting.h"
#include "engine/gui_ex/jwlGuiWAnimation.h"

namespace {

using Strings = std::vector<std::string>;

// Ten characters, some of two bytes, so a cut inside a character would show.
constexpr const char* kTenCharacters = "Olá, ação!";

// After 2 s of delay the ten characters of a 5 s typing come two a second; the whole text from 7 s on.
TEST_F(GuiEx, TypewriterRevealsItsTextAtItsSpeedAfterItsDelay) {
  auto& label = Make<TJWLLabelWriting>("Writing");
  label.SetCaption(kTenCharacters);
  label.SetVisible(false);
  label.Play(2);
  const struct {
    float At;
    const char* Shown;
  } steps[] = {{1, ""}, {2, ""}, {2.5f, "O"}, {3, "Ol"}, {4, "Olá,"}, {5.5f, "Olá, aç"}, {7, kTenCharacters}};
  float now = 0;
  for (const auto& step : steps) {
    Advance(label, step.At - now);
    now = step.At;
    EXPECT_EQ(label.CaptionLocalized(), step.Shown) << "at " << step.At << " s";
  }
  EXPECT_TRUE(label.Visible());
  Advance(label, 0.1f);
  EXPECT_FALSE(label.Playing());
  EXPECT_EQ(label.CaptionLocalized(), kTenCharacters);

  label.Play(1);
  label.Skip();
  Advance(label, 1);
  EXPECT_EQ(label.CaptionLocalized(), "") << "the delay still runs";
  label.Update(0.05f);
  EXPECT_EQ(label.CaptionLocalized(), kTenCharacters);
  EXPECT_FALSE(label.Playing());
}

// A typing time of 0 or less shows the whole text at the first update after the delay; an empty text
// shows nothing while its time runs out.
TEST_F(GuiEx, TypewriterWithoutTextOrTimeShowsItsTextAndEnds) {
  const struct {
    const char* Caption;
    float Time;
  } cases[] = {{"", 5}, {"abc", 0}, {"abc", -1}};
  for (const auto& c : cases) {
    auto& label = Make<TJWLLabelWriting>("Writing");
    label.SetCaption(c.Caption);
    label.SetTime(c.Time);
    label.Play(0);
    label.Update(0.05f);
    EXPECT_EQ(label.CaptionLocalized(), c.Caption) << c.Caption << " in " << c.Time;
    Advance(label, 5.1f);
    EXPECT_FALSE(label.Playing()) << c.Caption << " in " << c.Time;
    EXPECT_EQ(label.CaptionLocalized(), c.Caption) << c.Caption << " in " << c.Time;
  }
}

// A looped timer runs its function each time its value passes the maximum and starts again from the
// minimum; a timer that does not loop stays at the maximum and runs it on every later update.
TEST_F(GuiEx, TimerCompletesOnceARoundWhenLoopedAndEveryUpdateAfterwardsWhenNot) {
  Run("done = 0\nfunction Done() done = done + 1 end");
  const struct {
    bool Looped;
    float Seconds;
    const char* Completions;
    float Valor;
  } cases[] = {{true, 31, "3", 1}, {false, 12, "4", 10}};
  for (const auto& c : cases) {
    auto& timer = Make<TJWLContador>(c.Looped ? "Looped" : "Once");
    timer.SetLooped(c.Looped);
    timer.SetOnCompleted("Done");
    Run("done = 0");
    Advance(timer, c.Seconds, 0.5f);
    EXPECT_EQ(Run("Print(done)"), Strings{c.Completions}) << "looped " << c.Looped;
    EXPECT_FLOAT_EQ(timer.Valor(), c.Valor) << "looped " << c.Looped;
  }
}

TEST_F(GuiEx, TimerValueStaysWithinNewBoundsAndIsScriptable) {
  auto& timer = Make<TJWLContador>("Timer");
  EXPECT_EQ(Run("Timer.Valor = 5; Print(Timer.Valor)"), Strings{"5"});
  timer.SetMaxValue(3);
  EXPECT_FLOAT_EQ(timer.Valor(), 3);
  timer.SetMinValue(4);
  EXPECT_FLOAT_EQ(timer.Valor(), 4);
  timer.SetActive(false);
  timer.Update(1);
  EXPECT_FLOAT_EQ(timer.Valor(), 4) << "an inactive timer holds";
}

// A picture on a linear path from x 100 to x 300 in 2 s (scale 1). Without an image the picture has no
// size, so its left edge is the path's x.
TJWLImagem& PathPicture(TJWLGuiEngine& engine, const std::string& name) {
  auto& picture = Place(static_cast<TJWLImagem&>(engine.GetRoot().Controls().Add(std::make_unique<TJWLImagem>(engine))),
                        name, 10, 50, 100, 50);
  picture.Path().Interpolation = ipLinear;
  picture.Path().Items.Add(2, 100, 50, 1);
  picture.Path().Items.Add(0, 300, 50, 1);
  picture.SetAutoPlay(false);
  return picture;
}

// Hidden during its delay, then shown and moving along the path; at the end it rests on the last key
// and its handler runs once.
TEST_F(GuiEx, PathPicturePlaysAfterItsDelayAndEndsOnItsLastKey) {
  Run("ended = 0\nfunction Ended() ended = ended + 1 end");
  TJWLImagem& picture = PathPicture(Engine, "Picture");
  picture.SetOnAnimationEnded("Ended");
  picture.Play(false, 0.5f);
  Advance(picture, 0.4f);
  EXPECT_FALSE(picture.Visible());
  EXPECT_FALSE(picture.Playing());
  Advance(picture, 0.1f);
  EXPECT_TRUE(picture.Visible());
  EXPECT_TRUE(picture.Playing());
  Advance(picture, 0.95f);
  EXPECT_NEAR(picture.Left(), 200, 0.5f);
  EXPECT_FLOAT_EQ(picture.TempLeft(), picture.Left());
  EXPECT_EQ(Run("Print(Picture.Playing, Picture.TempTop, Picture.TempAlpha)"), (Strings{"true", "50", "1"}));
  Advance(picture, 1.5f);
  EXPECT_EQ(picture.PathStatus(), psEnded);
  EXPECT_EQ(picture.PathSelectedIndex(), 1);
  EXPECT_FLOAT_EQ(picture.Left(), 300);
  EXPECT_EQ(Run("Print(ended)"), Strings{"1"});
}

// With the wait flag the delay holds while a modal control is open; without it, it does not.
TEST_F(GuiEx, PathPictureWaitsForAnOpenDialogWhenAsked) {
  TJWLImagem& waiting = PathPicture(Engine, "Waiting");
  TJWLImagem& eager = PathPicture(Engine, "Eager");
  TJWLControl& dialog = Make<TJWLControl>("Dialog");
  Engine.SetModal(dialog, true);
  waiting.Play(true, 0.2f);
  eager.Play(false, 0.2f);
  Advance(waiting, 1);
  Advance(eager, 1);
  EXPECT_FALSE(waiting.Playing());
  EXPECT_TRUE(eager.Playing());
  Engine.SetModal(dialog, false);
  Advance(waiting, 0.25f);
  EXPECT_TRUE(waiting.Playing());
}

// Stopping puts the picture back where it started (on the first key) and can hide it; resetting shows
// the first key again.
TEST_F(GuiEx, PathPictureStopsBackWhereItWasAndResetsToItsFirstKey) {
  TJWLImagem& picture = PathPicture(Engine, "Picture");
  picture.SetAutoPlay(true);
  picture.Play(false, 0);
  Advance(picture, 1);
  EXPECT_NEAR(picture.Left(), 200, 0.5f);
  picture.Stop(true);
  EXPECT_EQ(picture.PathStatus(), psStop);
  EXPECT_FLOAT_EQ(picture.Left(), 100);
  EXPECT_FALSE(picture.Visible());
  EXPECT_FALSE(picture.AutoPlay());

  picture.SetVisible(true);
  picture.Play(false, 0);
  Advance(picture, 1);
  picture.Reset();
  picture.Update(0.05f);
  EXPECT_FALSE(picture.Playing());
  EXPECT_FLOAT_EQ(picture.Left(), 100);
}

// Loaded from a file, a visible picture that plays by itself starts 0.01 s later (where a saved scene
// left it); one that does not stays on its first key, or on its last once it had ended.
TEST_F(GuiEx, PathPictureFromAFileStartsByItselfOrRestsOnAKey) {
  const struct {
    bool AutoPlay;
    TPathStatus Stored;
    float TimeLoaded;
    bool PlayingAfter;
    float LeftAfter;
  } cases[] = {
      {true, psStop, 0, true, 105},
      {true, psPlaying, 1, true, 205},
      {false, psPlaying, 0, false, 100},
      {false, psEnded, 0, false, 300},
  };
  for (const auto& c : cases) {
    Engine.GetRoot().Clear();
    TJWLImagem& written = PathPicture(Engine, "Picture");
    written.SetAutoPlay(c.AutoPlay);
    written.SetPathStatus(c.Stored);
    written.SetTimeLoaded(c.TimeLoaded);
    ASSERT_TRUE(Engine.LoadFromBytes(Engine.Project().SaveToBytes(), "scene.jwlgui"));
    Engine.Init(true);
    auto& picture = dynamic_cast<TJWLImagem&>(*Engine.ComponentByName("Picture"));
    EXPECT_FALSE(picture.Playing() && c.AutoPlay && c.Stored == psStop) << "waits for its first update";
    picture.Update(0.05f);
    EXPECT_EQ(picture.Playing(), c.PlayingAfter) << c.AutoPlay << " " << int{c.Stored};
    EXPECT_NEAR(picture.Left(), c.LeftAfter, 0.5f) << c.AutoPlay << " " << int{c.Stored};
  }
}

template <class T>
T& Child(TJWLContainer& parent, const std::string& name) {
  auto& child = static_cast<T&>(parent.Controls().Add(std::make_unique<T>(parent.Engine())));
  child.SetName(name);
  return child;
}

// An animated object of target with frames at these lefts, lasting these seconds.
TWAnimationObject& Animated(TWAnimation& animation, const std::string& target, std::vector<std::pair<float, float>> frames,
                            TJWLPathInterpolation interpolation = ipLinear) {
  auto& object = Child<TWAnimationObject>(animation, "ob" + target);
  object.SetControlName(target);
  for (const auto& [left, duration] : frames) {
    auto& frame = Child<TWAnimationFrame>(object, "");
    frame.SetLeft(left);
    frame.SetDuration(duration);
    frame.SetInterpolation(interpolation);
  }
  return object;
}

// The total time is the latest start of any object's last frame; the targets move through their frames
// and, at the end of a run that does not loop, rest on the last one and the handler runs.
TEST_F(GuiEx, KeyFrameAnimationMovesItsTargetsThroughTheirFrames) {
  Run("ended = 0\nfunction Ended() ended = ended + 1 end");
  TJWLControl& a = Make<TJWLControl>("A");
  TJWLControl& b = Make<TJWLControl>("B");
  auto& animation = Make<TWAnimation>("Anim");
  Animated(animation, "A", {{0, 1}, {100, 1}});
  Animated(animation, "B", {{30, 3}});
  animation.SetOnAnimationEnded("Ended");
  EXPECT_EQ(Run("Print(Anim.Playing)"), Strings{"false"});
  animation.Play(0);
  animation.Update(0.5f);
  EXPECT_FLOAT_EQ(animation.TimeTotal(), 1);
  EXPECT_FLOAT_EQ(a.Left(), 50);
  EXPECT_FLOAT_EQ(b.Left(), 30);
  EXPECT_EQ(Run("Print(Anim.Playing)"), Strings{"true"});
  animation.Update(0.5f);
  EXPECT_FLOAT_EQ(a.Left(), 100);
  animation.Update(0.1f);
  EXPECT_EQ(animation.Status(), anWEnded);
  EXPECT_FLOAT_EQ(a.Left(), 100);
  EXPECT_EQ(Run("Print(ended)"), Strings{"1"});

  animation.SetLooped(true);
  animation.Reset();
  animation.Play(0.2f);
  animation.Update(0.1f);
  EXPECT_FALSE(animation.getPlaying()) << "still waiting";
  animation.Update(0.15f);
  EXPECT_TRUE(animation.getPlaying());
  animation.Update(1);
  EXPECT_FLOAT_EQ(a.Left(), 0) << "a looped run starts again";
  EXPECT_EQ(Run("Print(ended)"), Strings{"1"});
}

// Halfway through the first of three frames at 0, 100 and 200.
TEST_F(GuiEx, KeyFrameInterpolationFollowsTheCurrentFrame) {
  const struct {
    TJWLPathInterpolation Interpolation;
    float Left;
  } cases[] = {{ipLinear, 50}, {ipCubic, 37.5f}, {ipStep, 0}};
  TJWLControl& target = Make<TJWLControl>("Target");
  for (const auto& c : cases) {
    auto& animation = Make<TWAnimation>("Anim");
    Animated(animation, "Target", {{0, 1}, {100, 1}, {200, 0}}, c.Interpolation);
    animation.Play(0);
    animation.Update(0.5f);
    EXPECT_FLOAT_EQ(target.Left(), c.Left) << int{c.Interpolation};
    animation.SetName("Done");
    animation.Stop();
    animation.SetActive(false);
  }
}

// The first frame takes the target's values and lasts nothing; the next one takes the previous frame's.
TEST_F(GuiEx, AddedFramesStartFromTheTargetAndThePreviousFrame) {
  TJWLControl& target = Make<TJWLControl>("Target", 40, 60);
  target.SetScale(2);
  target.SetRotation(30);
  auto& animation = Make<TWAnimation>("Anim");
  auto& object = Animated(animation, "Target", {});
  TWAnimationFrame& first = object.AddFrame();
  first.SetLeft(90);
  TWAnimationFrame& second = object.AddFrame();
  for (const auto& [frame, left, duration] : {std::tuple{&first, 90.0f, 0.0f}, std::tuple{&second, 90.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ(frame->Left(), left);
    EXPECT_FLOAT_EQ(frame->Top(), 60);
    EXPECT_FLOAT_EQ(frame->Scale(), 2);
    EXPECT_FLOAT_EQ(frame->Rotation(), 30);
    EXPECT_FLOAT_EQ(frame->Duration(), duration);
    EXPECT_EQ(frame->Interpolation(), ipCubic);
  }
}

}  // namespace
