// Objects in motion, watched frame by frame: falling, swapping, appearing and bouncing objects never move
// faster than their speed allows, whatever the frame time.
#include "rules_fixture.h"

#include <cmath>
#include <map>

namespace match3_test {
namespace {

class TRulesMotionTest : public TRulesTest {
 protected:
  struct TVisto {
    float X = 0, Y = 0;
    bool Morrendo = false;
  };

  // After every frame: each object still on a cell moved at most its speed times the frame time on each axis
  // since the frame before. Shuffle flights and dying objects (whose memory a new object may reuse) are left
  // out.
  void VigiaVelocidades() {
    Driver.SetFrameListener([this] {
      std::map<const TBoardObject*, TVisto> agora;
      for (const auto& column : Driver.Board().FTabs)
        for (const TBoardTab* tab : column) {
          const TBoardObject* objeto = tab->FBoardObject;
          if (objeto == nullptr || objeto->FShufflePath) continue;
          agora[objeto] = {objeto->X, objeto->Y, objeto->FMorrendo || objeto->FSumindo};
          const auto antes = Vistos.find(objeto);
          if (antes == Vistos.end() || antes->second.Morrendo) continue;
          const float limite = std::max(objeto->FMoveSpeed.X, objeto->FMoveSpeed.Y) * Driver.FrameTime() + 1e-3f;
          const float dx = std::fabs(objeto->X - antes->second.X), dy = std::fabs(objeto->Y - antes->second.Y);
          if (dx > limite || dy > limite)
            ADD_FAILURE() << objeto->ClassName() << " at cell " << tab->FColuna << "," << tab->FLinha << " moved "
                          << dx << " x " << dy << " px in one frame (at most " << limite << ")";
          Movimento = std::max({Movimento, dx, dy});
        }
      Vistos = std::move(agora);
    });
  }

  // Plays the moves the board finds, each to rest.
  void JogaMovimentos(int32_t quantos) {
    for (int32_t i = 0; i < quantos; ++i) {
      const std::optional<TBoard::TJogadaSwap> jogada = Driver.Board().ProcuraJogadaSwap();
      if (!jogada) return;
      const TBoardTab& livre = *jogada->Livre->FAnexadoEm;
      const TBoardTab& par = *jogada->Par->FAnexadoEm;
      const TDirection direcao = par.FColuna > livre.FColuna   ? TDirection::Right
                                 : par.FColuna < livre.FColuna ? TDirection::Left
                                 : par.FLinha > livre.FLinha   ? TDirection::Down
                                                               : TDirection::Up;
      Driver.Swap({livre.FColuna, livre.FLinha}, direcao);
      ASSERT_TRUE(Driver.RunUntilRest());
      ++Jogadas;
    }
  }

  std::map<const TBoardObject*, TVisto> Vistos;
  float Movimento = 0;
  int32_t Jogadas = 0;
};

TEST_F(TRulesMotionTest, NothingMovesFasterThanItsSpeedAtAnyFrameTime) {
  // New tokens enter at the top of every column and fall through the whole board.
  const TLevelSpec level = LevelFromRows({"########", "#......#", "#......#", "#......#", "#......#", "#......#",
                                          "#......#", "########"});
  const float frameTimes[] = {1.0f / 50, 1.0f / 60, 1.0f / 60 - 0.0002f, 1.0f / 60 + 0.0002f, 1.0f / 144};
  uint64_t seed = 11;
  for (const float frameTime : frameTimes) {
    SCOPED_TRACE(testing::Message() << "frame time " << frameTime);
    Driver.SetFrameTime(frameTime);
    Driver.Seed(seed++);
    Start(level, mmSwap);
    Vistos.clear();
    Movimento = 0;
    Jogadas = 0;
    VigiaVelocidades();
    JogaMovimentos(6);
    Driver.SetFrameListener(nullptr);
    EXPECT_GE(Jogadas, 3);
    EXPECT_GT(Movimento, 0);  // the watch saw objects move
  }
}

TEST_F(TRulesMotionTest, ALandingBounceRisesWithTheHeightOfTheFall) {
  struct TCase {
    int32_t Celulas;  // cells fallen, 50 pixels each
    float Altura;
  };
  const TCase cases[] = {{1, 5}, {2, 10}, {4, 15}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Celulas);
    std::vector<std::string> rows = {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"};
    rows[static_cast<size_t>(5 - test.Celulas)] = "#1#";
    // The highest point of the token while it bounces on the bottom cell.
    bool quicou = false;
    float maisAlto = 1e9f;
    Driver.SetFrameListener([&] {
      const TBoard* board = Driver.Engine().Board();
      const TBoardObject* token = board != nullptr ? board->Tab(1, 5)->FBoardObject : nullptr;
      if (token == nullptr || !token->FQuicando) return;
      quicou = true;
      maisAlto = std::min(maisAlto, token->Y);
    });
    Start(SemRefill(rows), mmSwap);
    ASSERT_TRUE(Driver.RunUntilRest());
    Driver.SetFrameListener(nullptr);
    ASSERT_TRUE(quicou);
    EXPECT_NEAR(TabAt({1, 5})->Y - maisAlto, test.Altura, 1.0f);
  }
}

}  // namespace
}  // namespace match3_test
