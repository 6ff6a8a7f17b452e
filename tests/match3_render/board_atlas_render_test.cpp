// The built board atlas on a small level drawn with real OpenGL: each frame cell shows its piece, and the
// playfield its tile, texel for texel wherever the picture is opaque.
#include "match3_render/board_render_fixture.h"

#include "platform/bsl_textures.h"

#include <memory>
#include <string>

namespace bsl::test {
namespace {

uint32_t OverBlack(uint32_t texel) {
  const uint32_t alpha = texel >> 24;
  uint32_t color = 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) color |= ((texel >> shift & 0xFF) * alpha + 127) / 255 << shift;
  return color;
}

using TBoardAtlasRenderTest = TBoardRenderFixture;

TEST_F(TBoardAtlasRenderTest, FramePiecesAndTheTileLandOnTheirCells) {
  // The playfield is empty, so only tiles show.
  LoadEmptyGrid().CreateBorders();
  Engine->Board()->doDraw();
  const std::vector<uint32_t> frame = ReadFrame();

  ASSERT_NE(Atlas->Texture(), nullptr);
  const std::vector<uint32_t> texels = tex_GetData(Atlas->Texture());
  const int atlasWidth = Atlas->Texture()->Width;
  struct TExpect {
    int C, R;
    const char* Picture;
  };
  const TExpect expected[] = {{0, 0, "b5"}, {2, 0, "b2"}, {4, 0, "b8"}, {0, 2, "b3"}, {4, 2, "b4"},
                              {0, 4, "b6"}, {2, 4, "b1"}, {4, 4, "b7"}, {2, 2, "tab"}};
  for (const TExpect& e : expected) {
    SCOPED_TRACE(e.Picture);
    const int index = Atlas->Patterns.IndexOf(e.Picture);
    ASSERT_GE(index, 0);
    const TJWLPattern& picture = Atlas->Patterns.Items(index);
    ASSERT_EQ(picture.Width, kCell);
    ASSERT_EQ(picture.Height, kCell);
    // Drawn over the cleared (black) window, alone in its cell: each texel shows weighted by its alpha.
    int wrong = 0;
    for (int dy = 0; dy < kCell; ++dy)
      for (int dx = 0; dx < kCell; ++dx) {
        const uint32_t texel = texels.at(static_cast<size_t>((picture.Y + dy) * atlasWidth + picture.X + dx));
        const uint32_t pixel = frame.at(static_cast<size_t>((e.R * kCell + dy) * Width + e.C * kCell + dx));
        if (!ColorNear(pixel, OverBlack(texel)) && wrong++ == 0) ADD_FAILURE() << "first at " << dx << ", " << dy;
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace bsl::test
