// Picture layers: their records across the versions that added or dropped fields, the behaviours they
// store, blinking, pulsing, glowing and dying over time, and their script properties.
#include "ex_fixture.h"
#include "file_builder.h"
#include "record_check.h"

#include "engine/gui_ex/jwlGuiExLayer.h"

#include <algorithm>
#include <tuple>

namespace {

using Strings = std::vector<std::string>;

// A layer record of that version written field by field from the format's rules: one stored behaviour,
// and every optional field set to something other than its default.
std::vector<uint8_t> LayerBytes(uint32_t v, const std::string& behaviorClass = "TJWLBehaviorSomeAparece") {
  TJWLWriter w;
  TBaseRecord base;
  base.Version = v;
  WriteBaseRecord(w, base);
  w.WriteString("img");
  w.WriteString("pat");
  if (v >= 40) {
    w.WriteBoolean(true);
    w.WriteString("hand");
  }
  if (v > 44) {
    w.WriteString("After");
    w.WriteString("Before");
  }
  w.WriteInteger(1);
  w.WriteString(behaviorClass);
  w.WriteBoolean(false);
  for (float f : {3.0f, 4.0f, 0.0f, 0.0f}) w.WriteSingle(f);
  w.WriteBoolean(false);
  w.WriteString("Pressed");
  w.WriteBoolean(false);
  if (v > 3) {
    w.WriteSingle(2);
    w.WriteBoolean(true);
  }
  if (v >= 32) w.WriteSingle(0.5f);
  if (v > 32) w.WriteSingle(4);
  if (v > 7 && v < 40) {
    w.WriteBoolean(true);
    w.WriteByte(0x55);
  }
  if (v > 11)
    for (float f : {0.25f, 0.5f, 0.75f, 0.5f}) w.WriteSingle(f);
  if (v > 17) w.WriteBoolean(true);
  if (v >= 30 && v < 40) w.WriteString("hand");
  return w.Bytes();
}

auto Fields(const TJWLLayer& l) {
  const TAutoBlink& b = l.AutoBlink();
  return std::make_tuple(l.Icon().Image, l.CursorEye(), l.Cursor(), l.AfterRender(), l.BeforeRender(),
                         l.OnMousePressed(), l.Focusable(), b.Time, b.Active, b.Delay, b.DelayFinal,
                         l.Color().GetColorRGB(), l.Color().Color.Alpha, l.AdditiveBlending(), l.BehaviorsText());
}

TEST_F(GuiEx, LayerRecordsOfEveryVersionReadTheirFieldsAndWriteThemBack) {
  for (uint32_t v : {3u, 5u, 8u, 12u, 18u, 30u, 32u, 33u, 39u, 40u, 45u, 97u}) {
    SCOPED_TRACE(v);
    auto& layer = Make<TJWLLayer>("L" + std::to_string(v));
    const std::vector<uint8_t> written = ReadAndWriteBack(layer, LayerBytes(v));
    EXPECT_EQ(layer.CursorEye(), v > 7);
    EXPECT_EQ(layer.Cursor(), v >= 30 ? "hand" : "cursor");
    EXPECT_EQ(layer.AfterRender(), v > 44 ? "After" : "");
    EXPECT_EQ(layer.OnMousePressed(), "Pressed");
    EXPECT_FALSE(layer.Focusable());
    EXPECT_EQ(layer.AutoBlink().Time, v > 3 ? 2.0f : 10.0f);
    EXPECT_EQ(layer.AutoBlink().Active, v > 3);
    EXPECT_EQ(layer.AutoBlink().Delay, v >= 32 ? 0.5f : 0.0f);
    EXPECT_EQ(layer.AutoBlink().DelayFinal, v > 32 ? 4.0f : 0.0f);
    const TColor4f expected = v > 11 ? Color4f(0.25f, 0.5f, 0.75f, 0.5f) : clrWhite;
    EXPECT_EQ(std::tie(layer.Color().Color.Red, layer.Color().Color.Green, layer.Color().Color.Blue,
                       layer.Color().Color.Alpha),
              std::tie(expected.Red, expected.Green, expected.Blue, expected.Alpha));
    EXPECT_EQ(layer.AdditiveBlending(), v > 17);
    ASSERT_EQ(layer.Behaviors().size(), 1u);
    EXPECT_TRUE(layer.Behaviors()[0]->Saveable);
    // Written in the newest version, the same values come back, and the newest form is what the rules say.
    auto& again = Make<TJWLLayer>("Again" + std::to_string(v));
    ReadAndWriteBack(again, written);
    EXPECT_EQ(Fields(again), Fields(layer));
  }
  auto& newest = Make<TJWLLayer>("Newest");
  EXPECT_EQ(ReadAndWriteBack(newest, LayerBytes(TJWLControl::RecordVersion)), LayerBytes(TJWLControl::RecordVersion));
}

TEST_F(GuiEx, LayerKeepsOnlyStoredBehavioursAndRejectsUnknownOnes) {
  auto& layer = Make<TJWLLayer>("Layer");
  layer.SetBehaviorsText("TJWLBehaviorAlphaUpDown 1 0.5 1 0.2 0.9 3\nTJWLBehaviorSomeAparece 0 2 1 0 0 1\n");
  layer.Glow(1);
  ASSERT_EQ(layer.Behaviors().size(), 3u);
  TJWLWriter writer;
  layer.SaveToStream(writer);
  auto& copy = Make<TJWLLayer>("Copy");
  ReadAndWriteBack(copy, writer.Bytes());
  EXPECT_EQ(copy.BehaviorsText(), "TJWLBehaviorAlphaUpDown 1 0.5 1 0.2 0.9 3\nTJWLBehaviorSomeAparece 0 2 1 0 0 1\n");
  EXPECT_EQ(copy.Behaviors().size(), 2u);  // the glow was code-made

  EXPECT_THROW(layer.SetBehaviorsText("TJWLBehaviorBounce 1\n"), EJWLError);
  EXPECT_THROW(layer.SetBehaviorsText("TJWLBehaviorAlphaUpDown 1 0.5\n"), EJWLError);
  const std::vector<uint8_t> bytes = LayerBytes(97, "TJWLBehaviorBounce");
  TJWLReader reader(bytes);
  EXPECT_THROW(Make<TJWLLayer>("Bad").LoadFromStream(reader), EJWLError);
}

// The blink's visibility at the middle of every half second (frames of 0.05 s).
Strings BlinkTrace(TJWLLayer& layer, int halves) {
  Strings trace;
  for (int i = 0; i < halves; ++i) {
    for (int f = 0; f < (i == 0 ? 5 : 10); ++f) layer.Update(0.05f);
    trace.push_back(layer.AutoBlink().Visible() ? "on" : "-");
  }
  return trace;
}

TEST_F(GuiEx, BlinkShowsForTimeThenHidesUntilTheCycleEnds) {
  auto& layer = Make<TJWLLayer>("Blink");
  layer.AutoBlink().Active = true;
  layer.AutoBlink().Time = 1;
  layer.AutoBlink().DelayFinal = 5;
  const Strings cycle = {"on", "on", "-", "-", "-", "-", "-", "-", "-", "-"};
  Strings twice = cycle;
  twice.insert(twice.end(), cycle.begin(), cycle.end());
  EXPECT_EQ(BlinkTrace(layer, 20), twice);

  auto& delayed = Make<TJWLLayer>("Delayed");
  delayed.AutoBlink().Active = true;
  delayed.AutoBlink().Time = 1;
  delayed.AutoBlink().Delay = 1;
  delayed.AutoBlink().DelayFinal = 3;
  EXPECT_EQ(BlinkTrace(delayed, 6), (Strings{"-", "-", "on", "on", "-", "-"}));

  auto& still = Make<TJWLLayer>("Still");
  still.SetVisible(false);
  EXPECT_EQ(BlinkTrace(still, 1), Strings{"-"});  // inactive, it follows the layer
}

TEST_F(GuiEx, SomeApareceAlternatesHiddenAndShownPeriods) {
  auto& layer = Make<TJWLLayer>("Layer");
  layer.SetBehaviorsText("TJWLBehaviorSomeAparece 1 2 1 0 0 1\n");
  EXPECT_FALSE(layer.Visible());  // a layer that starts visible starts by hiding
  Strings trace;
  for (int i = 0; i < 11; ++i) {
    Advance(layer, i == 0 ? 0.25f : 0.5f);
    trace.push_back(layer.Visible() ? "on" : "-");
  }
  EXPECT_EQ(trace, (Strings{"-", "-", "-", "-", "on", "on", "-", "-", "-", "-", "on"}));

  // The random part only lengthens a period, by less than its bound.
  auto& random = Make<TJWLLayer>("Random");
  random.SetBehaviorsText("TJWLBehaviorSomeAparece 1 2 1 3 0 0\n");
  auto& behavior = static_cast<TJWLBehaviorSomeAparece&>(*random.Behaviors()[0]);
  EXPECT_TRUE(random.Visible());
  for (int i = 0; i < 20; ++i) {
    Advance(random, behavior.Period() + 0.05f);
    if (!random.Visible()) EXPECT_TRUE(behavior.Period() >= 2 && behavior.Period() < 5) << behavior.Period();
    else EXPECT_NEAR(behavior.Period(), 1, 1e-6);
  }

  // Inactive, nothing switches.
  auto& idle = Make<TJWLLayer>("Idle");
  idle.SetBehaviorsText("TJWLBehaviorSomeAparece 0 0.1 0.1 0 0 0\n");
  const bool shown = idle.Visible();
  Advance(idle, 1);
  EXPECT_EQ(idle.Visible(), shown);
}

TEST_F(GuiEx, AlphaUpDownPulsesAfterItsDelayWithoutHidingTheLayer) {
  auto& layer = Make<TJWLLayer>("Layer");
  // Active, Delay 1, no loop, 0.2 .. 0.8 over 3 s.
  layer.SetBehaviorsText("TJWLBehaviorAlphaUpDown 1 1 0 0.2 0.8 3\n");
  Advance(layer, 0.5f);
  EXPECT_EQ(layer.Alpha(), 0);  // no pulse before the delay,
  EXPECT_TRUE(layer.Visible());  // and the layer stays shown, so the pulse can start
  Advance(layer, 1.5f);          // 1 s into the path: the peak
  EXPECT_NEAR(layer.Alpha(), 0.8f, 0.05f);
  Advance(layer, 0.5f);
  EXPECT_NEAR(layer.Alpha(), 0.5f, 0.05f);
  Advance(layer, 0.6f);  // the path ends at its last key, and the behaviour goes
  EXPECT_TRUE(layer.Behaviors().empty());

  auto& looped = Make<TJWLLayer>("Looped");
  looped.SetBehaviorsText("TJWLBehaviorAlphaUpDown 1 0 1 0.2 0.8 3\n");
  Advance(looped, 7.5f);
  EXPECT_EQ(looped.Behaviors().size(), 1u);
  EXPECT_GT(looped.Alpha(), 0.2f);

  // A hidden layer's pulse waits.
  auto& hidden = Make<TJWLLayer>("Hidden");
  hidden.SetBehaviorsText("TJWLBehaviorAlphaUpDown 1 0 0 0.2 0.8 3\n");
  hidden.SetVisible(false);
  Advance(hidden, 5);
  EXPECT_EQ(hidden.Behaviors().size(), 1u);
}

TEST_F(GuiEx, GlowWaitsItsDelayThenFadesInAndOutOnceAndGoes) {
  auto& layer = Make<TJWLLayer>("Layer");
  layer.Glow(2);
  auto& glow = static_cast<TJWLBehaviorGlowAlpha&>(*layer.Behaviors()[0]);
  float highest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    layer.Update(0.05f);
    highest = std::max(highest, glow.GlowAlpha());
  }
  EXPECT_EQ(highest, 0);
  for (int frame = 0; frame < 6 && !layer.Behaviors().empty(); ++frame) layer.Update(0.05f);
  EXPECT_GT(glow.GlowAlpha(), 0.5f);  // 1/3 s in: near the top
  for (int frame = 0; frame < 20 && !layer.Behaviors().empty(); ++frame) layer.Update(0.05f);
  EXPECT_TRUE(layer.Behaviors().empty());
  EXPECT_EQ(layer.Alpha(), 1);  // the layer's own alpha is untouched
}

TEST_F(GuiEx, LayerDiesWhenItsTimeRunsOut) {
  auto& layer = Make<TJWLLayer>("Layer");
  layer.SetTimeToDie(1);
  Advance(layer, 0.9f);
  EXPECT_FALSE(layer.IsDead());
  Advance(layer, 0.2f);
  EXPECT_TRUE(layer.IsDead());
  EXPECT_FALSE(layer.Visible());
  EXPECT_FALSE(layer.GetFocusable());
  EXPECT_FALSE(layer.Saveable());
}

TEST_F(GuiEx, LayerScriptProperties) {
  auto& layer = Make<TJWLLayer>("Layer");
  layer.Color().Color.Alpha = 0.5f;
  // The packed colour has red in its low byte; the colour's alpha stays.
  EXPECT_EQ(Run("Layer.Color = 0x0000FF; Layer.TimeToDie = 2.5; Layer.AdditiveBlending = true;"
                "Layer.Cursor = 'hand'; Print(Layer.Color, Layer.TimeToDie, Layer.AdditiveBlending, Layer.Cursor)"),
            (Strings{"255", "2.5", "true", "hand"}));
  EXPECT_EQ(layer.Color().GetColorRGB(), 0xFF0000u);
  EXPECT_EQ(layer.Color().Color.Alpha, 0.5f);
  EXPECT_EQ(layer.TimeToDie(), 2.5f);
}

}  // namespace
