// The control animator: its channels at the start, between and at the end, delays that hold the start
// value, the visibility rules of alpha and scale, queued moves, and finishing on death and before a save.
#include "engine/gui/jwlGuiAnimator.h"
#include "gui_fixture.h"

namespace {

class GuiAnimator : public TGuiTest {
 protected:
  GuiAnimator() : Box(Add(Root(), "TJWLButton", "Box", 50, 50, 100, 30)) {}
  TJWLGuiAnimator& Anim() { return Box.Animation(); }

  TTestButton& Box;
};

TEST_F(GuiAnimator, EveryChannelTweensLinearlyAndStopsOnItsTarget) {
  Anim().AnimatePosition({0, 0}, {100, 50}, 0, 2, false);
  Anim().AnimateRotation(0, 90, 0, 2);
  Anim().AnimateScale(1, 3, 0, 2);
  EXPECT_TRUE(Box.AnimationActive());
  Box.Update(0);  // the start values
  EXPECT_EQ(Box.Left(), 0);
  EXPECT_EQ(Box.Rotation(), 0);
  EXPECT_EQ(Box.Scale(), 1);
  Box.Update(1);
  EXPECT_FLOAT_EQ(Box.Left(), 50);
  EXPECT_FLOAT_EQ(Box.Top(), 25);
  EXPECT_FLOAT_EQ(Box.Rotation(), 45);
  EXPECT_FLOAT_EQ(Box.Scale(), 2);
  EXPECT_FLOAT_EQ(Box.WorldTransform().X, 50);  // moved through SetLeft, so the transform follows
  EXPECT_EQ(Anim().State(), TJWLGuiAnimator::acPosition | TJWLGuiAnimator::acRotation | TJWLGuiAnimator::acScale);
  Box.Update(1.5f);
  EXPECT_EQ(Box.Left(), 100);
  EXPECT_EQ(Box.Top(), 50);
  EXPECT_EQ(Box.Rotation(), 90);
  EXPECT_EQ(Box.Scale(), 3);
  EXPECT_FALSE(Box.AnimationActive());
  EXPECT_TRUE(Box.Visible());
}

TEST_F(GuiAnimator, ADelayedFadeInStaysHiddenAtItsStartThenShowsFromOnePercent) {
  Anim().AnimateAlpha(0, 1, 0.5f, 1, true);
  const struct {
    float Step;
    float Alpha;
    bool Visible;
    bool Running;
  } frames[] = {
      {0.25f, 0, false, true},      // inside the delay: the start value, hidden
      {0.25f, 0, false, true},      // the delay's last moment
      {0.005f, 0.005f, false, true},  // moving, still under 1 %
      {0.01f, 0.015f, true, true},  // shown once it reaches 1 %
      {0.735f, 0.75f, true, true},
      {0.25f, 1, true, true},       // exactly at delay + duration: still running
      {0.01f, 1, true, false},      // past it: the target, the bit cleared
  };
  float elapsed = 0;
  for (const auto& f : frames) {
    Box.Update(f.Step);
    elapsed += f.Step;
    EXPECT_NEAR(Box.Alpha(), f.Alpha, 1e-4) << "at " << elapsed;
    EXPECT_EQ(Box.Visible(), f.Visible) << "at " << elapsed;
    EXPECT_EQ(Box.AnimationActive(), f.Running) << "at " << elapsed;
  }
}

TEST_F(GuiAnimator, AFadeTowardsTheRunningTargetIsIgnoredOnlyWhenAsked) {
  Anim().AnimateAlpha(0, 1, 0, 1, true);
  Box.Update(0.5f);
  Anim().AnimateAlpha(0, 1, 0, 1, true);  // same target: goes on
  Box.Update(0.25f);
  EXPECT_FLOAT_EQ(Box.Alpha(), 0.75f);
  Anim().AnimateAlpha(0, 1, 0, 1, false);  // not asked to ignore: restarts
  Box.Update(0.25f);
  EXPECT_FLOAT_EQ(Box.Alpha(), 0.25f);
  Anim().AnimateAlpha(1, 0, 0, 1, true);  // another target: restarts from its own start
  Box.Update(0.1f);
  EXPECT_FLOAT_EQ(Box.Alpha(), 0.9f);
}

TEST_F(GuiAnimator, ShrinkingToNothingHidesEvenWhileAFadeInEnds) {
  Anim().AnimateScale(1, 0, 0, 1);
  Box.Update(0.5f);
  EXPECT_TRUE(Box.Visible());
  Box.Update(0.6f);
  EXPECT_EQ(Box.Scale(), 0);
  EXPECT_FALSE(Box.Visible());

  Anim().AnimateScale(1, 0, 0, 1);
  Anim().AnimateAlpha(0, 1, 0, 1, true);
  Box.Update(2);
  EXPECT_EQ(Box.Alpha(), 1);
  EXPECT_FALSE(Box.Visible());  // the scale ran in the same update and ended under 1 %
}

TEST_F(GuiAnimator, AQueuedMoveWaitsWhereTheControlIsThenStartsFromItsStart) {
  Anim().AnimatePosition({10, 10}, {110, 10}, 0.3f, 1, true);
  EXPECT_FALSE(Box.AnimationActive());  // only queued
  Box.Update(0.2f);
  EXPECT_EQ(Box.Left(), 50);
  EXPECT_EQ(Box.Top(), 50);
  EXPECT_EQ(Anim().QueuedCount(), 1u);
  Box.Update(0.2f);  // the delay runs out and the move takes this frame's time at once
  EXPECT_EQ(Anim().QueuedCount(), 0u);
  EXPECT_FLOAT_EQ(Box.Left(), 30);
  EXPECT_FLOAT_EQ(Box.Top(), 10);
  Box.Update(1);
  EXPECT_EQ(Box.Left(), 110);
  EXPECT_FALSE(Box.AnimationActive());
}

TEST_F(GuiAnimator, DeathLandsEveryAnimationOnItsEndAndStaysHidden) {
  Anim().AnimatePosition({0, 0}, {200, 100}, 3, 5, false);
  Anim().AnimateAlpha(0, 1, 0, 1, true);
  Box.Update(0.5f);
  Box.Dead(false);
  EXPECT_FALSE(Box.AnimationActive());
  EXPECT_EQ(Box.Left(), 200);
  EXPECT_EQ(Box.Alpha(), 1);
  EXPECT_FALSE(Box.Visible());  // a fade-in ending does not bring a dead control back
  EXPECT_FALSE(Box.Enabled());
}

TEST_F(GuiAnimator, BeforeSaveDropsDelaysAndFinishesEveryControlInTheTree) {
  auto& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 400, 300);
  auto& inner = Add(panel, "TJWLButton", "Inner", 5, 5, 10, 10);
  Anim().AnimateAlpha(1, 0, 5000, 1, true);  // would still wait at 1000 s without dropping the delay
  inner.Animation().AnimatePosition({0, 0}, {40, 20}, 5000, 1, true);
  Root().BeforeSave();
  EXPECT_EQ(Box.Alpha(), 0);
  EXPECT_FALSE(Box.Visible());
  EXPECT_EQ(inner.Left(), 40);
  EXPECT_EQ(inner.Top(), 20);
  EXPECT_FALSE(inner.AnimationActive());
  EXPECT_EQ(inner.Animation().QueuedCount(), 0u);
}

}  // namespace
