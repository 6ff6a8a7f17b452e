// The board's built pictures load through the game's own image reader with every pattern the board draws.
#include "content_paths.h"

#include "engine/graphics/jwlImageList.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/InterfacePatterns.h"
#include "platform/bsl_file.h"
#include "platform/bsl_textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kCursorPatterns = {"MouseCursor", "hammer_on", "earthquake_on", "lightning_on"};

// Opaque pixels inside the rectangle of the picture.
int CountOpaque(const std::vector<uint32_t>& pixels, int width, int x, int y, int w, int h) {
  int count = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col)
      if ((pixels[static_cast<size_t>(row) * width + col] >> 24) > 32) ++count;
  return count;
}

// Loads the image the way the game asks for it: by its ".png" name, falling back to the ".jwlimg" atlas.
TJWLImage& LoadAsTheGameDoes(TJWLImageList& list, const std::string& pngName, const std::string& name) {
  const std::string path = kDataFolder + pngName;
  if (file_Exists(path)) return list.LoadImage(path, name);
  return list.LoadImage(path.substr(0, path.size() - 4) + ".jwlimg", name);
}

void ExpectPatterns(TJWLImage& image, const std::vector<std::string>& names) {
  const std::vector<uint32_t> pixels = tex_GetData(image.Texture());
  ASSERT_EQ(pixels.size(), static_cast<size_t>(image.Width) * image.Height);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TJWLPattern pattern;
    ASSERT_TRUE(image.Patterns.Find(name, pattern));
    EXPECT_EQ(pattern.Name, name);
    ASSERT_GT(pattern.Width, 0);
    ASSERT_GT(pattern.Height, 0);
    ASSERT_LE(pattern.X + pattern.Width, image.Width);
    ASSERT_LE(pattern.Y + pattern.Height, image.Height);
    EXPECT_GT(CountOpaque(pixels, image.Width, pattern.X, pattern.Y, pattern.Width, pattern.Height), 20);
  }
}

TEST(BoardAtlas, BoardAtlasHasEveryPatternTheBoardDraws) {
  TJWLImageList list;
  TJWLImage& image = LoadAsTheGameDoes(list, "images/gameobjects.png", "gameobjects");
  EXPECT_EQ(list.Find("gameobjects"), &image);
  EXPECT_GT(image.Width, 0);
  ExpectPatterns(image, BoardPattern::All());
}

TEST(BoardAtlas, CellSizedPicturesAreOneCell) {
  TJWLImageList list;
  TJWLImage& image = LoadAsTheGameDoes(list, "images/gameobjects.png", "gameobjects");
  // Tokens are swept by a 50 x 10 band and frame pieces tile the grid, so both must be exactly one cell.
  using namespace BoardPattern;
  std::vector<std::string> cellSized(kFramePieces.begin(), kFramePieces.end());
  cellSized.emplace_back(kTab);
  for (int32_t kind = 1; kind <= kTokenKinds; ++kind) cellSized.push_back(Numbered(kTokenBase, kind));
  for (const std::string& name : cellSized) {
    SCOPED_TRACE(name);
    const int index = image.Patterns.IndexOf(name);
    ASSERT_GE(index, 0);
    const TJWLPattern pattern = image.Patterns.Items(index);
    EXPECT_EQ(pattern.Width, 50);
    EXPECT_EQ(pattern.Height, 50);
  }
}

TEST(BoardAtlas, NumberedFamiliesStopAtTheirCounts) {
  TJWLImageList list;
  TJWLImage& image = LoadAsTheGameDoes(list, "images/gameobjects.png", "gameobjects");
  // Obstacles and prisons end at the first missing stage, so one stage too many would be one hit too many;
  // a chain is counted when it reaches the stage after its last, so that stage must not exist either.
  for (const BoardPattern::TFamily& family : BoardPattern::kFamilies) {
    const std::string next = BoardPattern::Numbered(family.Base, family.Count + 1);
    EXPECT_LT(image.Patterns.IndexOf(next), 0) << next;
  }
}

TEST(BoardAtlas, CursorImageHasTheCursorPictures) {
  TJWLImageList list;
  TJWLImage& image = LoadAsTheGameDoes(list, "images/game_objects.png", "game_objects");
  ExpectPatterns(image, kCursorPatterns);
  // The pointer's hot spot is its tip.
  const TJWLPattern pointer = image.Patterns.Items(image.Patterns.IndexOf("MouseCursor"));
  EXPECT_LT(pointer.Pivot.X, 4);
  EXPECT_LT(pointer.Pivot.Y, 4);
}

TEST(BoardAtlas, FrameSheetsSplitIntoWholeNonEmptyFrames) {
  struct TSheet {
    std::string File, Name;
    uint16_t Frame;
  };
  for (const TSheet& sheet : {TSheet{"images/particles.png", "particles", 32},
                              TSheet{"images/particlesexplode.png", "particlesexplode", 64}}) {
    SCOPED_TRACE(sheet.Name);
    TJWLImageList list;
    TJWLImage& image = list.LoadImage(kDataFolder + sheet.File, sheet.Name);
    ASSERT_GT(image.Width, 0);
    EXPECT_EQ(image.Width % sheet.Frame, 0);
    EXPECT_EQ(image.Height % sheet.Frame, 0);
    tex_SetFrameSize(image.Texture(), sheet.Frame, sheet.Frame);
    const int columns = image.Width / sheet.Frame, rows = image.Height / sheet.Frame;
    EXPECT_EQ(image.Texture()->FramesCoord.size(), static_cast<size_t>(4 * (1 + columns * rows)));
    const std::vector<uint32_t> pixels = tex_GetData(image.Texture());
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        EXPECT_GT(CountOpaque(pixels, image.Width, column * sheet.Frame, row * sheet.Frame, sheet.Frame, sheet.Frame), 4)
            << "frame " << row * columns + column + 1 << " is blank";
  }
}

TEST(BoardAtlas, InterfaceAtlasHasEveryToolPicture) {
  TJWLImageList list;
  TJWLImage& image = LoadAsTheGameDoes(list, "images/interface.png", "interface");
  EXPECT_EQ(list.Find("interface"), &image);
  ExpectPatterns(image, std::vector<std::string>(InterfacePattern::kTools.begin(), InterfacePattern::kTools.end()));
  // The thrown bombs land with their top-left corner on the cell, so they cover exactly one cell.
  for (const std::string_view name : {InterfacePattern::kBomb, InterfacePattern::kBombSpikes}) {
    SCOPED_TRACE(name);
    const TJWLPattern pattern = image.Patterns.Items(image.Patterns.IndexOf(name));
    EXPECT_EQ(pattern.Width, 50);
    EXPECT_EQ(pattern.Height, 50);
  }
}

}  // namespace
