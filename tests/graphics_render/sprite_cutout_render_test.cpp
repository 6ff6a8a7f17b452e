// Cut-out animations and the plain sprite drawn with real OpenGL: the right part of the texture lands in
// the right place, and hidden parts draw nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/CoolSpriteFile.h"
#include "engine/graphics/bslSpriteEngine.h"
#include "platform/bsl_render2d.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

namespace {

using bsl::test::ColorNear;
using bsl::test::Rgba;

constexpr uint32_t kRed = Rgba(255, 0, 0), kGreen = Rgba(0, 255, 0), kBlue = Rgba(0, 0, 255),
                   kWhite = Rgba(255, 255, 255), kBlack = Rgba(0, 0, 0);

// 40 x 20 TGA in four quadrants: red, green on top; blue, white below.
void WriteQuadrantTga(const std::string& fileName) {
  std::vector<uint8_t> bytes(18, 0);
  bytes[2] = 2;
  bytes[12] = 40;
  bytes[14] = 20;
  bytes[16] = 32;
  bytes[17] = 0x28;  // top row first, 8 alpha bits
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint32_t rgba = y < 10 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
      // TGA stores blue, green, red, alpha.
      bytes.insert(bytes.end(), {static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
                                 static_cast<uint8_t>(rgba), 255});
    }
  std::ofstream(fileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class CutOutRender : public bsl::test::TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    WriteQuadrantTga(Dir.Path("parts.tga"));
  }

  std::unique_ptr<clTSpriteTree> Load(const std::string& text) {
    std::ofstream(Dir.Path("anim.txt"), std::ios::binary) << text;
    return clSprite_LoadFromFile(Dir.Path("anim.txt"));
  }

  TTempDir Dir;
};

// The green quadrant (x 20..40, y 0..10) as one frame with its pivot in the middle.
const char* kGreenPart =
    "Texture=parts.tga\n"
    "Frames=1\n30\n5\n4\n20 0\n40 0\n40 10\n20 10\n";

}  // namespace

TEST_F(CutOutRender, FrameDrawsItsPartOfTheTextureAroundThePivot) {
  auto tree = Load(std::string("CoolSprite\nSprite=\nID=1\n") + kGreenPart + "X=0\nY=0\n");
  clSprite_Calculate(tree->Root(), false, 1, 0, 2, 100, 60);  // at (60, 100), twice the size
  clSprite_Draw(tree->Root());
  // About the pivot (30, 5) the part spans -10..10 by -5..5, doubled: (40..80, 90..110) in green.
  EXPECT_TRUE(ColorNear(Pixel(60, 100), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(42, 92), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(78, 108), kGreen));
  EXPECT_TRUE(ColorNear(Pixel(60, 112), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(82, 100), kBlack));
  tree.reset();
}

TEST_F(CutOutRender, HiddenPartAndItsInheritingChildDrawNothing) {
  auto tree = Load(std::string("CoolSprite\n") + "Sprite=\nID=1\nVisible=0\nX=50\nY=50\n" + kGreenPart +
                   "Sprite=\nID=2\nParentID=1\nX=100\n" + kGreenPart +
                   "Sprite=\nID=3\nParentID=1\nX=100\nY=100\nInheritVis=0\n" + kGreenPart);
  clSprite_Calculate(tree->Root(), false, 1, 0, 1, 0, 0);
  clSprite_Draw(tree->Root());
  EXPECT_TRUE(ColorNear(Pixel(50, 50), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(150, 50), kBlack));
  EXPECT_TRUE(ColorNear(Pixel(150, 150), kGreen));
  tree.reset();
}

TEST_F(CutOutRender, PlainSpriteOfTheListDrawsItsTexture) {
  bslTTexture* texture = bsl::test::MakeTexture(4, 4, std::vector<uint32_t>(16, kBlue));
  {
    bslCSEngine2D list;
    bslCSprite2D* sprite = list.AddSprite(texture, 0);
    EXPECT_EQ(sprite->W, 4);
    sprite->X = 10;
    sprite->Y = 20;
    sprite->W = 30;
    sprite->H = 30;
    list.Draw();
  }
  EXPECT_TRUE(ColorNear(Pixel(25, 35), kBlue));
  EXPECT_TRUE(ColorNear(Pixel(45, 35), kBlack));
}
