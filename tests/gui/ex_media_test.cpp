// The controls that play over time, driven frame by frame: the typewriter label and the timer.
#include "ex_fixture.h"

#include "engine/gui_ex/jwlGuiContador.h"
#include "engine/gui_ex/jwlGuiLabelWriting.h"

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

}  // namespace
