// A power-up tool drawn over the board with real OpenGL: the axe, at the start of its swing, shows its
// picture from the built "interface" atlas with its top-left corner 25 pixels up and left of its cell.
#include "match3_render/board_render_fixture.h"

#include "game/match3/BoardAxe.h"
#include "game/match3/InterfacePatterns.h"
#include "platform/bsl_textures.h"

namespace bsl::test {
namespace {

class TPowerUpRenderTest : public TBoardRenderFixture {
 protected:
  void SetUp() override {
    TBoardRenderFixture::SetUp();
    Interface = &Images->LoadImage(ARDENTINE_DATA_DIR "/images/interface.jwlimg", "interface");
  }

  TJWLImage* Interface = nullptr;
};

TEST_F(TPowerUpRenderTest, TheAxeIsDrawnOverItsCellFromTheInterfaceAtlas) {
  TBoard& board = LoadEmptyGrid();
  board.CriaEfeito<TUsaMachado>(100)->Inicia(*board.Tab(2, 2));
  board.doDraw();
  const std::vector<uint32_t> frame = ReadFrame();

  const int index = Interface->Patterns.IndexOf(InterfacePattern::kAxe);
  ASSERT_GE(index, 0);
  const TJWLPattern& picture = Interface->Patterns.Items(index);
  const std::vector<uint32_t> texels = tex_GetData(Interface->Texture());
  const int atlasWidth = Interface->Texture()->Width;
  const int left = 2 * kCell - 25, top = 2 * kCell - 25;
  // Where the picture is opaque it hides the cell and the frame under it.
  int opaque = 0, wrong = 0;
  for (int dy = 0; dy < picture.Height; ++dy)
    for (int dx = 0; dx < picture.Width; ++dx) {
      const uint32_t texel = texels.at(static_cast<size_t>((picture.Y + dy) * atlasWidth + picture.X + dx));
      if (texel >> 24 != 0xFF) continue;
      ++opaque;
      const uint32_t pixel = frame.at(static_cast<size_t>((top + dy) * Width + left + dx));
      if (!ColorNear(pixel, texel) && wrong++ == 0) ADD_FAILURE() << "first at " << dx << ", " << dy;
    }
  EXPECT_GT(opaque, 300);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace bsl::test
