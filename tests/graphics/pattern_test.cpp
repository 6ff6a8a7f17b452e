// Pattern and tag lists: growth, lookup with the one-entry cache, out-of-range access, tags.
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPattern.h"
#include "engine/graphics/jwlText.h"

#include "support/picture_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternList, CapacityGrowsInTheDocumentedSteps) {
  TJWLPatternList list;
  std::vector<int> capacities;
  for (int i = 0; i < 80; ++i) {
    list.Add("p" + std::to_string(i), 0, 0, 1, 1);
    // A capacity is recorded only when it changes, so the list holds each capacity passed through
    // while adding 80 patterns.
    if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95}));
}

TEST(PatternList, FindIgnoresCaseFillsIndexAndForgetsAfterDelete) {
  TJWLPatternList list;
  list.Add("gem", 0, 0, 1, 1);
  list.Add("button", 10, 20, 30, 40, 5, 6);
  TJWLPattern found;
  // Lookup ignores case and hands out a copy whose Index is the pattern's position in the list.
  ASSERT_TRUE(list.Find("Button", found));
  EXPECT_EQ(found.Index, 1);
  EXPECT_EQ(found.X, 10);
  EXPECT_EQ(list.Items(1).Index, 0);  // Index is filled only in the copy Find hands out
  ASSERT_TRUE(list.Find("BUTTON", found));  // from the cache
  EXPECT_EQ(found.Index, 1);

  // Removing the first pattern shifts button from position 1 to 0.
  list.Delete(0);
  ASSERT_TRUE(list.Find("button", found));
  EXPECT_EQ(found.Index, 0);  // searched again, not the stale cached copy
  list.Clear();
  EXPECT_FALSE(list.Find("button", found));
  EXPECT_EQ(list.IndexOf("button"), -1);
}

TEST(PatternList, OutOfRangeReadsGivePatternZeroAndDeletesAreIgnored) {
  TJWLPatternList list;
  EXPECT_EQ(list.Items(3).Width, 0);  // empty list: a zeroed pattern
  list.Add("first", 1, 2, 3, 4);
  list.Add("second", 5, 6, 7, 8);
  // Any index outside 0 to Count - 1 reads pattern 0, and deletes outside that range change
  // nothing.
  EXPECT_EQ(list.Items(-1).Name, "first");
  EXPECT_EQ(list.Items(2).Name, "first");
  list.Delete(5);
  list.Delete(-1);
  EXPECT_EQ(list.Count(), 2);
  list.Add(std::string(140, 'n'), 0, 0, 1, 1);
  EXPECT_EQ(list.Items(2).Name.size(), 128u);
}

TEST(Tags, NamesAreLimitedAndOffsetsFollowThePatternPivot) {
  // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees an EJWLError;
  // 33 characters is one over the limit, and 32 is accepted below.
  EXPECT_THROW(
      {
        try {
          JWLMakeTag(std::string(33, 't'), 0, 0, 0, 0);
        } catch (const EJWLError& e) {
          EXPECT_STREQ(e.what(), "Maximum tag name is 32 characters.");
          throw;
        }
      },
      EJWLError);
  TJWLImage image;
  image.Patterns.Add("p", 100, 50, 10, 10, 4, 6);
  const TJWLTag onPattern = JWLMakeTag(std::string(32, 't'), 0, 2, 3, 0);
  EXPECT_EQ(onPattern.Flags, 0);
  const TVector2f a = image.Tags.TagToImage(onPattern, Vector2f(1000, 2000));
  // On pattern 0 the tag's offset adds the pattern's position and pivot: 1000 + 2 + 100 + 4 =
  // 1106.
  EXPECT_EQ(a.X, 1000 + 2 + 100 + 4);
  EXPECT_EQ(a.Y, 2000 + 3 + 50 + 6);
  // Patterns -1 and 1 do not exist in this image, so only the tag's own offset of 2, 3 is added.
  for (const int pattern : {-1, 1}) {
    const TVector2f b = image.Tags.TagToImage(JWLMakeTag("t", pattern, 2, 3, 0), Vector2f(1000, 2000));
    EXPECT_EQ(b.X, 1002);
    EXPECT_EQ(b.Y, 2003);
  }
}

TEST(Image, NameIsLowerCaseAndPatternRectRepairsALonePattern) {
  TJWLImage image;
  image.SetName("GameObjects");
  // SetName stores the name in lower case, and the hash is taken of that lower-case form.
  EXPECT_EQ(image.Name(), "gameobjects");
  EXPECT_EQ(image.HashValue(), JWLNameHash("gameobjects"));
  EXPECT_EQ(TJWLImage(nullptr).Name(), "image");

  // As after a queued load: the pattern was made while the texture's size was still 0.
  image.Patterns.Add("whole", 0, 0, 0, 0);
  // Setting a 4 by 2 texture lets PatternRect give the zero-size pattern the texture's full size;
  // lookup by name ignores case, and a missing name gives no value.
  image.SetTexture(picture_fixture::LoadTexture({4, 2, std::vector<uint32_t>(8, 0xFFFFFFFF)}));
  const bslTRect rect = image.PatternRect(0);
  EXPECT_EQ(rect.W, 4);
  EXPECT_EQ(rect.H, 2);
  EXPECT_EQ(image.PatternRect("WHOLE")->W, 4);
  EXPECT_FALSE(image.PatternRect("missing").has_value());
}

}  // namespace
