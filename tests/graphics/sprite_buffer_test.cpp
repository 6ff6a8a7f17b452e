// The board sprite base: centre, mouse box and removal through the list.
#include <gtest/gtest.h>

#include "engine/graphics/bslBufferSprite.h"

TEST(BufferSprite, CentreAndMouseBoxUseThePatternAtTheRoundedPosition) {
  bslCSEngine2D list;
  const int32_t index = list.AddSprite();
  list.SetSprite(index, std::make_unique<TBufferSprite>(&list, index));
  auto* sprite = static_cast<TBufferSprite*>(list.GetSprite(index));
  TJWLPattern pattern;
  pattern.Width = 51;
  pattern.Height = 20;
  sprite->SetPattern(pattern);
  sprite->X = 100.4f;
  sprite->Y = 9.6f;
  // The centre is round(X + Width div 2): 100.4 + 25 = 125.4 rounds to 125, and on y 9.6 + 10 =
  // 19.6 rounds to 20.
  EXPECT_EQ(sprite->GetCenterX(), 125);  // round(100.4 + 51 div 2)
  EXPECT_EQ(sprite->GetCenterY(), 20);
  struct TCase {
    float X, Y;
    bool Inside;
  } cases[] = {{100, 10, true}, {150.9f, 29.9f, true}, {151, 15, false}, {120, 30, false}, {99.9f, 15, false}};
  // The box starts at the rounded position (100, 10) and spans the pattern, taking x in [100, 151)
  // and y in [10, 30), so 151 and 30 fall outside.
  for (const TCase& c : cases) EXPECT_EQ(sprite->getMouseInRect({c.X, c.Y}), c.Inside) << c.X << ", " << c.Y;

  EXPECT_EQ(sprite->FPatternIndex, -1);
  // Dead only sets Kill, and the sprite leaves the list on the next Proc pass.
  sprite->Dead();
  EXPECT_TRUE(sprite->Kill);
  list.Proc();
  EXPECT_EQ(list.FCount, 0);
}
