// Playing paths: linear, cubic and step values at and between keys, open and looped paths, the swinging value.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/graphics/jwlInterpolation.h"
#include "engine/graphics/jwlPathObject.h"

namespace {

// Keys as (time, x), then reset.
void AddKeys(TPathObject& path, const std::vector<std::pair<float, float>>& keys) {
  for (const auto& [time, x] : keys) path.AddKey(TVector3f{x, 0, 0}, Vector3f_Zero, clrWhite, time);
  path.Reset();
}

std::vector<float> XAfterSteps(TPathObject& path, float step, int steps) {
  std::vector<float> xs;
  for (int i = 0; i < steps; ++i) {
    path.doMove(step);
    xs.push_back(path.PathState.Position().X);
  }
  return xs;
}

}  // namespace

TEST(PathState, OpenLinearPathMovesToTheLastKeyAndStops) {
  TPathObject path(false, ipLinear);
  AddKeys(path, {{2, 0}, {99, 10}});
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 0);
  EXPECT_EQ(XAfterSteps(path, 0.5f, 4), (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_FALSE(path.PathState.Done());  // Time is 2, not yet past the key's time
  path.doMove(0.5f);
  EXPECT_TRUE(path.PathState.Done());
  EXPECT_EQ(path.PathState.Index(), 1);
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 10);
  path.doMove(5);
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 10);
}

TEST(PathState, LoopedPathTravelsFromTheLastKeyBackToTheFirst) {
  TPathObject path(true, ipLinear);
  AddKeys(path, {{1, 0}, {1, 10}, {1, 20}});
  // 1.5 s reaches key 1 (time restarts, the excess is dropped), 1.0 more passes key 2.
  path.doMove(1.5f);
  EXPECT_EQ(path.PathState.Index(), 1);
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 10);
  path.doMove(1.5f);
  EXPECT_EQ(path.PathState.Index(), 2);
  path.doMove(0.5f);  // half way from key 2 back to key 0
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 10);
  path.doMove(0.6f);
  EXPECT_EQ(path.PathState.Index(), 0);
  EXPECT_FALSE(path.PathState.Done());
}

TEST(PathState, StepJumpsFromKeyToKeyWithoutIntermediateValues) {
  TPathObject path(false, ipStep);
  AddKeys(path, {{1, 0}, {1, 10}, {1, 20}});
  EXPECT_EQ(XAfterSteps(path, 0.4f, 6), (std::vector<float>{0, 0, 10, 10, 10, 20}));
}

TEST(PathState, CubicPassesThroughKeysAndBendsBetweenThem) {
  TPathObject path(true, ipCubic);
  AddKeys(path, {{1, 0}, {1, 10}, {1, 0}, {1, 10}});
  path.doMove(0.5f);
  // Keys 3, 0, 1, 2 as neighbours: 10, 0, 10, 0 at mu 0.5.
  EXPECT_FLOAT_EQ(path.PathState.Position().X, CubicInterpolate(10, 0, 10, 0, 0.5f));
  path.doMove(0.6f);  // passes key 0: now exactly on key 1
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 10);
}

TEST(PathState, ColourAndPatternFollowTheCurrentKey) {
  TPathObject path(false, ipLinear);
  path.Path.Items.Add(1, Vector3f_Zero, TColor4f{1, 0, 0, 1}, Vector3f_Zero, "first");
  path.Path.Items.Add(1, Vector3f_Zero, TColor4f{0, 0, 1, 0}, Vector3f_Zero, "second");
  path.Reset();
  path.doMove(0.25f);
  EXPECT_FLOAT_EQ(path.PathState.Color().Red, 0.75f);
  EXPECT_FLOAT_EQ(path.PathState.Color().Alpha, 0.75f);
  EXPECT_EQ(path.PathState.PatternName(), "first");
  path.doMove(1);
  EXPECT_EQ(path.PathState.PatternName(), "second");
}

TEST(PathState, OneUpdatePassesAtMostOneKey) {
  TPathObject path(false, ipLinear);
  AddKeys(path, {{0.1f, 0}, {0.1f, 10}, {0.1f, 20}, {0.1f, 30}});
  path.doMove(100);
  EXPECT_EQ(path.PathState.Index(), 1);
  EXPECT_FLOAT_EQ(path.PathState.GetTimeUntilHere(), 0.1f);
  EXPECT_FALSE(path.PathState.Done());
}

TEST(PathState, EmptyPathIsDoneAtOnceAndResetGivesDefaults) {
  TPathObject path(false, ipLinear);
  path.Reset();
  EXPECT_FLOAT_EQ(path.PathState.Color().Alpha, 1);
  path.doMove(0.1f);
  EXPECT_TRUE(path.PathState.Done());
  EXPECT_THROW((void)path.LastKey(), std::out_of_range);

  TJWLPathState unbound;
  EXPECT_THROW(unbound.Reset(), std::logic_error);
  unbound.Update(0.1f);
  EXPECT_TRUE(unbound.Done());
}

TEST(PathState, ResetReturnsToTheFirstKey) {
  TPathObject path(false, ipLinear);
  AddKeys(path, {{1, 5}, {1, 10}});
  path.doMove(2);
  path.doMove(2);
  ASSERT_TRUE(path.PathState.Done());
  path.Reset();
  EXPECT_FALSE(path.PathState.Done());
  EXPECT_EQ(path.PathState.Index(), 0);
  EXPECT_FLOAT_EQ(path.PathState.Position().X, 5);
}

// The swinging value of the board: a looped linear path min, max, min, max, each key lasting the leg time.
TEST(PathState, FourKeyLoopSwingsBetweenMinimumAndMaximum) {
  const float minimum = 0.5f, maximum = 1.0f, leg = 0.5f;
  TPathObject swing(true, ipLinear);
  for (float value : {minimum, maximum, minimum, maximum})
    swing.AddKey(TVector3f{value, 0, 0}, Vector3f_Zero, clrWhite, leg);
  swing.Reset();
  // Steps of 1/8 s: rises over four steps, passes the key on the fifth (time restarts), then falls.
  std::vector<float> seen;
  for (int i = 0; i < 20; ++i) {
    swing.doMove(0.125f);
    seen.push_back(swing.PathState.Position().X);
    EXPECT_GE(seen.back(), minimum - 1e-5f);
    EXPECT_LE(seen.back(), maximum + 1e-5f);
  }
  EXPECT_NEAR(seen[0], 0.625f, 1e-5f);
  EXPECT_NEAR(seen[3], 1.0f, 1e-5f);
  EXPECT_NEAR(seen[4], 1.0f, 1e-5f);  // on key 1
  EXPECT_NEAR(seen[5], 0.875f, 1e-5f);
  // After four legs the loop is back on key 0 and keeps going.
  EXPECT_FALSE(swing.PathState.Done());
  EXPECT_NEAR(seen[19], seen[9], 1e-5f);
}

TEST(PathKeyList, AddFormsFillDefaultsAndIndexIsChecked) {
  TJWLPathKeyList keys;
  keys.Add(1, 2, 3, 4);
  keys.Add(2, TVector3f{1, 1, 1}, TVector3f{0, 0, 90});
  keys.Add(3, TVector3f{}, TColor4f{0, 1, 0, 1}, TVector3f{}, std::string(60, 'p'));
  ASSERT_EQ(keys.Count(), 3);
  EXPECT_FLOAT_EQ(keys.Items(0).Position.Z, 4);
  EXPECT_FLOAT_EQ(keys.Items(0).Color.Red, 1);
  EXPECT_TRUE(keys.Items(0).PatternName.empty());
  EXPECT_FLOAT_EQ(keys.Items(1).Rotation.Z, 90);
  EXPECT_EQ(keys.Items(2).PatternName.size(), 50u);
  keys.Delete(7);
  keys.Delete(0);
  EXPECT_EQ(keys.Count(), 2);
  try {
    (void)keys.Items(2);
    FAIL() << "no exception";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Path Index is out of range");
  }
  EXPECT_THROW((void)keys.Items(-1), std::out_of_range);
}
