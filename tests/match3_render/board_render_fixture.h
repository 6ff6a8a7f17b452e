// A board engine drawing with real OpenGL over the built "gameobjects" atlas, its cells 50 pixels wide from the
// window's corner.
#pragma once

#include "match3/level_fixture.h"
#include "support/render_fixture.h"

#include "engine/graphics/jwlImageList.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Engine.h"

#include <memory>

namespace bsl::test {

class TBoardRenderFixture : public TRenderFixture {
 protected:
  static constexpr int kCell = 50;  // the size the atlas is drawn for

  void SetUp() override {
    TRenderFixture::SetUp();
    Atlas = &Images->LoadImage(ARDENTINE_DATA_DIR "/images/gameobjects.jwlimg", "gameobjects");
  }
  void TearDown() override {
    Engine.reset();
    Images.reset();  // the textures go before the window
    TRenderFixture::TearDown();
  }

  // A 5 x 5 level of empty cells (the playfield is the inner 3 x 3) at the window's corner.
  TBoard& LoadEmptyGrid() {
    match3_test::TLevelSpec level = match3_test::TLevelSpec::Grid(5, 5);
    level.Info.TabWidth = level.Info.TabHeight = kCell;
    level.Info.OffSetX = level.Info.OffSetY = 0;
    for (auto& cell : level.Cells) cell.ClassName = "NoToken";
    Engine->LoadLevelFromBytes(match3_test::WriteLevel(level));
    return *Engine->Board();
  }

  std::unique_ptr<TJWLImageList> Images = std::make_unique<TJWLImageList>();
  std::unique_ptr<TMatch3Engine> Engine = std::make_unique<TMatch3Engine>(Images.get(), 5);
  TJWLImage* Atlas = nullptr;
};

}  // namespace bsl::test
