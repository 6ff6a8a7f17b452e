// Cut-out animations: key evaluation, a file parsed and its frame values, the trees, and malformed files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/CoolSpriteFile.h"
#include "platform/bsl_log.h"
#include "support/temp_dir.h"

namespace {

// An uncompressed 32-bit TGA, top row first, every pixel opaque white.
void WriteTga(const std::string& fileName, int width, int height) {
  // Builds the 18-byte TGA header. Type 2 at byte 2 marks uncompressed true colour, bytes 12 to 15
  // hold width and height low byte first, byte 16 holds the 32-bit depth, and byte 17 holds the
  // alpha bits and the top-left origin.
  std::vector<uint8_t> bytes(18, 0);
  bytes[2] = 2;
  bytes[12] = static_cast<uint8_t>(width);
  bytes[13] = static_cast<uint8_t>(width >> 8);
  bytes[14] = static_cast<uint8_t>(height);
  bytes[15] = static_cast<uint8_t>(height >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;
  // Pixel data follows the header at four bytes per pixel, all 0xFF; 40 by 20 gives 3200 bytes.
  bytes.resize(bytes.size() + static_cast<size_t>(width * height) * 4, 0xFF);
  std::ofstream(fileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CutOut : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTga(Dir.Path("part.tga"), 40, 20);
    // The log goes to the temporary directory so that LogText can read what each load wrote.
    ASSERT_TRUE(log_Init(Dir.Path("log.txt")));
  }
  void TearDown() override { log_Close(); }

  std::unique_ptr<clTSpriteTree> Load(const std::string& text) {
    const std::string fileName = Dir.Path("anim.txt");
    // Each load rewrites anim.txt, so every parse sees only the text of its own case.
    std::ofstream(fileName, std::ios::binary) << text;
    return clSprite_LoadFromFile(fileName);
  }

  // What was logged since the last call.
  std::string LogText() {
    // The log is closed around the read and opened again, so later loads keep logging to the same
    // file.
    log_Close();
    const std::string text = ReadText(Dir.Path("log.txt"));
    log_Init(Dir.Path("log.txt"));
    return text;
  }

  TTempDir Dir;
};

// A square part of the texture as one frame with its pivot at its centre.
const char* kSquareFrame =
    "Frames=1\n"
    "5\n5\n4\n"
    "0 0\n10 0\n10 10\n0 10\n";

// The second value is always the negation of the first, so one expected number checks both outputs
// of cls_CalcKF.
clTKeyFrame Key(int32_t n, kfTCurveType type, float value) { return {n, type, value, -value}; }

}  // namespace

TEST(CutOutKeys, EvaluatesInstantLinearAndSmoothCurves) {
  // A key is (frame, curve, value), and the curve of a key decides how the span after it is
  // filled. The instant key at 10 holds 0 until frame 20, and the smooth key at 10 bends the span
  // 10 to 20 using the outer keys.
  const std::vector<clTKeyFrame> linear = {Key(10, kfcLinear, 0), Key(20, kfcLinear, 100)};
  const std::vector<clTKeyFrame> instant = {Key(10, kfcInstant, 0), Key(20, kfcLinear, 100)};
  const std::vector<clTKeyFrame> smoothNeighbours = {Key(10, kfcSmooth, 0), Key(11, kfcLinear, 100)};
  const std::vector<clTKeyFrame> smooth = {Key(0, kfcLinear, 0), Key(10, kfcSmooth, 10), Key(20, kfcLinear, 30),
                                           Key(30, kfcLinear, 30)};
  struct TCase {
    const char* Name;
    const std::vector<clTKeyFrame>& Keys;
    float X, Expected;
  } cases[] = {
      {"linear before the first key", linear, 5, 0},
      {"linear on a key", linear, 10, 0},
      {"linear between", linear, 15, 50},
      {"linear past the last key", linear, 25, 100},
      {"instant holds", instant, 19.5f, 0},
      {"instant reaches the next key", instant, 20, 100},
      {"smooth one frame apart is linear", smoothNeighbours, 10.25f, 25},
      // Catmull-Rom through 0, 10, 30, 30 at t = 0.5.
      {"smooth between", smooth, 15, cls_Smooth(0, 10, 30, 30, 0.5f)},
  };
  for (const TCase& c : cases) {
    float s1 = -1, s2 = -1;
    // For x = 15 on the linear keys, 0 + (15 - 10) / (20 - 10) * 100 = 50. Before the first key
    // the first value holds, and past the last key the last value holds.
    ASSERT_TRUE(cls_CalcKF(c.Keys, c.X, s1, s2)) << c.Name;
    EXPECT_FLOAT_EQ(s1, c.Expected) << c.Name;
    EXPECT_FLOAT_EQ(s2, -c.Expected) << c.Name;
  }
  // The midpoint of the bent span through 10 and 30, with outer points 0 and 30, differs from the
  // straight-line midpoint of 20.
  EXPECT_NE(cls_Smooth(0, 10, 30, 30, 0.5f), 20.0f);  // really curved
  float untouched = 7, other = 8;
  // With no keys the call returns false and leaves both outputs as they were.
  EXPECT_FALSE(cls_CalcKF({}, 3, untouched, other));
  EXPECT_EQ(untouched, 7);
}

TEST(CutOutMatrix, ComposesTranslationRotationAndScale) {
  clMatrix m = clM_Identity;
  clM_SetPos(m, 10, 20);
  const clMatrix r = clM_FromAngle(static_cast<float>(M_PI / 2));
  clMatrix s = clM_Identity;
  clM_Scale(s, 2, 3);
  // The product m * r * s scales first: (1, 1) becomes (2, 3), the quarter turn gives (-3, 2), and
  // the move by (10, 20) gives (7, 22).
  const bslTPoint2D p = clM_VMul({1, 1}, clM_Mul(clM_Mul(m, r), s));  // scale, rotate, then move
  EXPECT_NEAR(p.X, 10 - 3, 1e-5);
  EXPECT_NEAR(p.Y, 20 + 2, 1e-5);
}

TEST_F(CutOut, FileIsParsedIntoSpritesFramesAndKeys) {
  // The header values become fields of the root, and each Sprite= line opens a new child in file
  // order. In kSquareFrame the first two numbers are the pivot and the third is the outline point
  // count.
  auto tree = Load(std::string("CoolSprite\n"
                               "Frame=15\nStartFrame=1\nEndFrame=30\nFPS=12\nUnknown=1\n"
                               "Sprite=\nName=arm\nID=3\nTexture=part.tga\nX=100\nY=50\nAngle=0\n") +
                   kSquareFrame +
                   "PosKeys=2\n10 1 0 0\n20 1 100 40\n"
                   "Sprite=\nName=hand\nID=4\nTexture=part.tga\nScaleX=2\nFlipY=true\nVisible=0\n");
  const clTSprite* root = tree->Root();
  EXPECT_FLOAT_EQ(root->Frame, 15);
  EXPECT_EQ(root->StartFrame, 1);
  EXPECT_EQ(root->EndFrame, 30);
  EXPECT_EQ(root->AnimFPS, 12);
  ASSERT_EQ(root->Children.size(), 2u);
  ASSERT_EQ(root->DrawChildren, root->Children);

  const clTSprite& arm = *root->Children[0];
  EXPECT_EQ(arm.Name, "arm");
  EXPECT_EQ(arm.ID, 3);
  EXPECT_EQ(arm.EndFrame, 1);
  ASSERT_NE(arm.Texture, nullptr);
  // Both parts name part.tga and get the same texture pointer.
  EXPECT_EQ(arm.Texture, root->Children[1]->Texture);  // one texture per file name
  ASSERT_EQ(arm.Frames.size(), 1u);
  const clTFrame& frame = arm.Frames[0];
  EXPECT_FLOAT_EQ(frame.CenterX, 5);
  ASSERT_EQ(frame.v.size(), 4u);
  EXPECT_FLOAT_EQ(frame.v[2].X, 10);
  // The four-point outline is split into two triangles of three vertices each.
  ASSERT_EQ(frame.TriList.size(), 6u);  // two triangles
  ASSERT_EQ(frame.TexCrds.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    // Texture coordinates are triangle vertices divided by the texture size, 40 by 20 from
    // WriteTga; for example, corner (10, 10) maps to (0.25, 0.5).
    EXPECT_FLOAT_EQ(frame.TexCrds[i].X, frame.TriList[i].X / 40);
    EXPECT_FLOAT_EQ(frame.TexCrds[i].Y, frame.TriList[i].Y / 20);
  }
  // Computed at the root's frame 15: position half way between the keys, corners moved by it less the pivot.
  EXPECT_FLOAT_EQ(arm.X, 50);
  // Position keys (10: 0, 0) and (20: 100, 40) give (50, 20) at frame 15. Corner (10, 10), moved
  // by that and less the pivot (5, 5), lands at (55, 25).
  EXPECT_FLOAT_EQ(arm.Y, 20);
  EXPECT_EQ(arm.CurFrame, &frame);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(frame.TriPos[i].X, frame.TriList[i].X + 50 - 5, 1e-4);
    EXPECT_NEAR(frame.TriPos[i].Y, frame.TriList[i].Y + 20 - 5, 1e-4);
  }

  const clTSprite& hand = *root->Children[1];
  EXPECT_FLOAT_EQ(hand.ScaleX, 2);
  EXPECT_TRUE(hand.FlipY);
  EXPECT_FALSE(hand.Visible);
  EXPECT_TRUE(hand.Frames.empty());
  // A sprite without frames has no current frame rather than pointing into an empty list.
  EXPECT_EQ(hand.CurFrame, nullptr);
}

TEST_F(CutOut, FileNotBeginningWithCoolSpriteGivesAnEmptyRoot) {
  // Only an exact first line of CoolSprite is accepted. An empty file, another case, a suffix and
  // a leading space each leave only the root, and SpriteCount counts that root as 1.
  for (const char* text : {"", "coolsprite\nSprite=\n", "CoolSprite2\nSprite=\n", " CoolSprite\nSprite=\n"}) {
    auto tree = Load(text);
    EXPECT_TRUE(tree->Root()->Children.empty()) << text;
    EXPECT_EQ(tree->SpriteCount(), 1);
  }
  EXPECT_TRUE(clSprite_LoadFromFile(Dir.Path("missing.txt"))->Root()->Children.empty());
}

TEST_F(CutOut, WindowsLineEndsAndExtraEqualsSignsAreRead) {
  auto tree = Load("CoolSprite\r\nSprite=\r\nName=a=b\r\nX=7\r\n");
  ASSERT_EQ(tree->Root()->Children.size(), 1u);
  // Every extra '=' is dropped from the value, giving "ab", and the trailing carriage return does
  // not stop X=7 from reading as 7.
  EXPECT_EQ(tree->Root()->Children[0]->Name, "ab");
  EXPECT_FLOAT_EQ(tree->Root()->Children[0]->X, 7);
}

TEST_F(CutOut, MalformedFilesGiveAnEmptyRootAndALogLine) {
  const std::string head = "CoolSprite\nSprite=\nName=s\n";
  const std::string texture = "Texture=part.tga\n";
  struct TCase {
    const char* Name;
    std::string Text;
    const char* Logged;
  } cases[] = {
      {"frames before texture", head + kSquareFrame, "Frames before Texture"},
      {"more frames than lines", head + texture + "Frames=1000\n1\n1\n", "frame count beyond the file"},
      {"negative frame count", head + texture + "Frames=-1\n", "negative frame count"},
      {"too many points", head + texture + "Frames=1\n0\n0\n300\n", "more than 255 outline points"},
      {"points past the end", head + texture + "Frames=1\n0\n0\n5\n1 1\n", "point count beyond the file"},
      {"point without y", head + texture + "Frames=1\n0\n0\n3\n1 1\n2\n3 3\n", "an outline point needs x and y"},
      {"unknown curve type", head + "PosKeys=1\n1 7 0 0\n", "unknown curve type"},
      {"key with too few fields", head + "AngKeys=1\n1 1\n", "a key needs frame, curve and values"},
      {"keys past the end", head + "VisKeys=4\n1 1 1\n", "key count beyond the file"},
      {"bad number", head + "X=abc\n", "bad X \"abc\""},
      {"number with junk", head + "FrmKeys=1\n1 1 2x\n", "bad key value \"2x\""},
      {"id out of range", head + "ID=70000\n", "sprite id out of range"},
      {"huge count", head + "SclKeys=99999999999\n", "bad key count"},
  };
  // A single bad line discards the whole file, not just its sprite. The log line names CoolSprite
  // and the specific reason, and LogText clears it before the next case.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto tree = Load(c.Text);
    EXPECT_TRUE(tree->Root()->Children.empty());
    const std::string log = LogText();
    EXPECT_NE(log.find("CoolSprite"), std::string::npos);
    EXPECT_NE(log.find(c.Logged), std::string::npos) << log;
  }
}

TEST_F(CutOut, MissingTextureIsLoggedAndThePartDrawsNothing) {
  // Unlike malformed text, a texture that cannot be loaded keeps the part and its frames, with a
  // null texture.
  auto tree = Load("CoolSprite\nSprite=\nTexture=nowhere.tga\n" + std::string(kSquareFrame));
  ASSERT_EQ(tree->Root()->Children.size(), 1u);
  const clTSprite& part = *tree->Root()->Children[0];
  EXPECT_EQ(part.Texture, nullptr);
  ASSERT_EQ(part.Frames.size(), 1u);
  EXPECT_NE(LogText().find("cannot load texture"), std::string::npos);
}

TEST_F(CutOut, AnimatedSpriteWithoutFramesIsLoggedAndStaysHarmless) {
  auto tree = Load("CoolSprite\nSprite=\nName=spinner\nAnimated=1\nSpeed=3\n");
  EXPECT_NE(LogText().find("\"spinner\" is animated but has no frames"), std::string::npos);
  clTSprite* root = tree->Root();
  // Zero, fractional, huge and negative frames all leave CurFrame null, so no index is taken into
  // the empty frame list.
  for (float frame : {0.0f, 7.5f, 1e30f, -5.0f}) {
    clSprite_Calculate(root, false, frame, 0, 1, 0, 0);
    EXPECT_EQ(root->Children[0]->CurFrame, nullptr);
  }
}

TEST_F(CutOut, AnimatedFrameAdvancesFromTheLastFrameKeyAndWraps) {
  std::string text = "CoolSprite\nSprite=\nTexture=part.tga\nAnimated=1\nFrames=3\n";
  // Three identical frames, each with pivot (0, 0) and a three-point outline; FrmKeys "10 0 2" is
  // one key at frame 10 with value 2.
  for (int i = 0; i < 3; ++i) text += "0\n0\n3\n0 0\n4 0\n0 4\n";
  text += "FrmKeys=1\n10 0 2\n";
  auto tree = Load(text);
  clTSprite* root = tree->Root();
  clTSprite& part = *root->Children.at(0);
  // From frame key 10 (value 2) on; before it the count starts at 0 from the first key's value.
  struct TCase {
    float X, Frame;
  } cases[] = {{10, 2}, {11, 3}, {12, 1}, {13, 2}, {20.5f, 3.5f}, {5, 1}};
  // From the key, Frame = 2 + (x - 10), wrapped into [1, 4) for three frames. x = 12 gives 4,
  // which wraps to 1, and x = 20.5 gives 12.5, which wraps to 3.5.
  for (const TCase& c : cases) {
    cls_Calculate(root, clM_Identity, c.X);
    EXPECT_FLOAT_EQ(part.Frame, c.Frame) << c.X;
    // The current frame is Frames[trunc(Frame) - 1], so 3.5 picks the third frame.
    EXPECT_EQ(part.CurFrame, &part.Frames[static_cast<size_t>(std::trunc(c.Frame)) - 1]) << c.X;
  }
}

TEST_F(CutOut, ParentIDLinksChildrenButNeverIntoACycle) {
  auto tree = Load(
      "CoolSprite\n"
      "Sprite=\nID=1\nX=100\n"
      "Sprite=\nID=2\nX=10\nParentID=1\n"
      "Sprite=\nID=3\nParentID=2\n"
      "Sprite=\nID=1\nParentID=3\n"     // a second sprite with id 1 resolves to the first: a cycle, refused
      "Sprite=\nID=5\nParentID=5\n"     // itself
      "Sprite=\nID=6\nParentID=42\n");  // unknown parent
  clTSprite* root = tree->Root();
  clTSprite* one = clSprite_GetByID(root, 1);
  clTSprite* two = clSprite_GetByID(root, 2);
  clTSprite* three = clSprite_GetByID(root, 3);
  ASSERT_TRUE(one && two && three);
  EXPECT_EQ(two->Parent, one);
  EXPECT_EQ(three->Parent, two);
  EXPECT_EQ(one->Parent, root);
  EXPECT_EQ(clSprite_GetByID(root, 5)->Parent, root);
  EXPECT_EQ(clSprite_GetByID(root, 6)->Parent, root);
  // Reparenting does not take sprites out of the root's draw list, so all six are still listed
  // there.
  EXPECT_EQ(root->DrawChildren.size(), 6u);  // draw order stays the file order
  // Making one a child of three is refused because three already descends from one.
  EXPECT_FALSE(clSprite_SetParent(one, three));
  EXPECT_FALSE(clSprite_SetParentDraw(root, root->DrawChildren[0]));
  // Children are computed under their parent's matrix.
  clSprite_Calculate(root, false, 0, 0, 1, 0, 1000);
  // The translation of three sums the offset of 1000 passed to the call, the X of one (100), the X
  // of two (10) and its own X of 0.
  EXPECT_FLOAT_EQ(three->Matrix.a13, 1000 + 100 + 10);
}

TEST_F(CutOut, HiddenSpriteHidesDescendantsThatInheritDownToTheFirstThatDoesNot) {
  auto tree = Load(
      "CoolSprite\n"
      "Sprite=\nID=1\nVisible=0\n"
      "Sprite=\nID=2\nParentID=1\n"
      "Sprite=\nID=3\nParentID=2\nInheritVis=0\n"
      "Sprite=\nID=4\nParentID=3\n"
      "Sprite=\nID=5\nParentID=4\nVisible=FALSE\n");
  clTSprite* root = tree->Root();
  struct TCase {
    uint16_t ID;
    bool Visible;
  } cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, false}};
  // Sprite 2 inherits hiding from 1. Sprite 3 has InheritVis=0 and is visible despite its
  // ancestors, and 4 inherits from 3, so it is visible too. Sprite 5 is hidden by its own flag,
  // which shows that FALSE is read as false.
  for (const TCase& c : cases) EXPECT_EQ(cls_IsVisible(clSprite_GetByID(root, c.ID)), c.Visible) << c.ID;
}
