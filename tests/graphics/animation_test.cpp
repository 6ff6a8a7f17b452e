// Frame animations: the JWLANI file and frame timing.
#include "engine/graphics/jwlAnimation.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the two-frame fixture the tests share: frame 0 shows pattern 3 for 0.5 s and frame 1
// shows pattern 7 for 0.25 s, so one full pass lasts 0.75 s.
TJWLAnimation MakeAnimation(bool looped) {
  TJWLAnimation animation;
  animation.Name = "Spin \u00e9";
  animation.ImageName = "gameobjects";
  animation.Looped = looped;
  animation.FrameRate = 12;
  animation.AddFrame({"first", 0.5f, 3});
  animation.AddFrame({"second", 0.25f, 7});
  return animation;
}

TEST(AnimationFile, RoundTripsEveryField) {
  TTempDir dir;
  const TJWLAnimation saved = MakeAnimation(true);
  saved.SaveToFile(dir.Path("spin.jwlani"));
  TJWLAnimationSet set;
  TJWLAnimation& loaded = set.LoadAnimation(dir.Path("spin.jwlani"));
  EXPECT_EQ(loaded.Name, saved.Name);
  EXPECT_EQ(loaded.ImageName, "gameobjects");
  EXPECT_TRUE(loaded.Looped);
  EXPECT_EQ(loaded.FrameRate, 12);
  ASSERT_EQ(loaded.FrameCount(), 2);
  EXPECT_EQ(loaded.Frames(1).Name, "second");
  EXPECT_EQ(loaded.Frames(1).Time, 0.25f);
  EXPECT_EQ(loaded.Frames(1).Pattern, 7);
  EXPECT_EQ(set.Animation, &loaded);  // the first one loaded is active
  EXPECT_TRUE(set.State.Active);
  // Find ignores case, and it folds the accented letter as well as the ASCII ones.
  EXPECT_EQ(set.Find("SPIN \u00c9"), &loaded);

  TJWLWriter writer;
  saved.SaveToStream(writer);
  // Each string costs 9 bytes plus 2 per UTF-16 unit: "Spin é" has 6 units and "gameobjects" has
  // 11.
  const size_t strings = (9 + 2 * 6) + (9 + 2 * 11);
  // The total is a 6-byte ident, a 4-byte version, the two strings, nine bytes of further scalars
  // and then the fixed-size frame records.
  EXPECT_EQ(writer.Size(), 6 + 4 + strings + 1 + 4 + 4 + 2 * JWL_FRAME_RECORD_SIZE);
  EXPECT_EQ(JWL_FRAME_RECORD_SIZE, 137u);
}

TEST(AnimationFile, BadHeadersRaiseTheirMessages) {
  TJWLWriter writer;
  MakeAnimation(false).SaveToStream(writer);
  struct TCase {
    size_t At;
    uint8_t Value;
    const char* Message;
  };
  // Byte 0 lies inside the ident and byte 6 is where the version integer starts; each case
  // corrupts its own copy of the same bytes.
  for (const TCase& c : {TCase{0, 'X', "Not a valid Jewel animation."},
                         TCase{6, 2, "Animation version missmatch [File: 2 Code: 1]."}}) {
    std::vector<uint8_t> bytes = writer.Bytes();
    bytes[c.At] = c.Value;
    TJWLReader reader(bytes);
    TJWLAnimation animation;
    try {
      animation.LoadFromStream(reader);
      ADD_FAILURE() << "no error";
    } catch (const EJWLError& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
}

TEST(AnimationTiming, AdvancesOneFrameAfterItsTimeAndDropsTheExcess) {
  const TJWLAnimation animation = MakeAnimation(false);
  TJWLAnimationState state;
  animation.Update(state, 1);
  EXPECT_EQ(state.Pattern, -1);  // inactive until reset
  animation.Reset(state);
  EXPECT_EQ(state.Pattern, 3);
  // Time accumulates across calls, and a frame advances only once the total is past its time: 0.25
  // + 0.25 = 0.5 is not, but 0.75 is.
  animation.Update(state, 0.25f);
  animation.Update(state, 0.25f);
  EXPECT_EQ(state.Index, 0);  // 0.5 accumulated: the frame's 0.5 s are not over yet
  animation.Update(state, 0.25f);
  EXPECT_EQ(state.Index, 1);
  EXPECT_EQ(state.Time, 0);  // the excess 0.25 is discarded
  EXPECT_EQ(state.Pattern, 7);
  animation.Update(state, 10);  // one frame per call at most: past the end, not looped
  EXPECT_EQ(state.Index, 1);
  EXPECT_FALSE(state.Active);
  EXPECT_FLOAT_EQ(animation.GetDuration(), 0.75f);
}

TEST(AnimationTiming, LoopedAnimationStartsOverAndFrameRateSetsEveryFrame) {
  TJWLAnimation animation = MakeAnimation(true);
  TJWLAnimationState state;
  animation.Reset(state);
  // 0.6 s passes frame 0's 0.5 s and lands on frame 1 with the excess dropped; 0.3 s then passes
  // frame 1's 0.25 s, so the loop wraps back to frame 0 and pattern 3.
  animation.Update(state, 0.6f);
  animation.Update(state, 0.3f);
  EXPECT_EQ(state.Index, 0);
  EXPECT_TRUE(state.Active);
  EXPECT_EQ(state.Pattern, 3);
  // At 4 frames per second every frame gets 0.25 s, so the two frames last 0.5 s.
  animation.SetFramerate(4);
  EXPECT_FLOAT_EQ(animation.GetDuration(), 0.5f);
}

}  // namespace
