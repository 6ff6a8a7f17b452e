// Power-up scenarios: a player who owns every tool (and counts the awards the game would announce), a board
// laid out on a diagonal so that no line or easy move stands on it, and arming a tool at a given charge.
#pragma once

#include "game/match3/BoardPowerUp.h"
#include "game/progress/PlayerAwardListener.h"
#include "game/progress/game_player.h"
#include "rules_fixture.h"

#include <string>
#include <vector>

namespace match3_test {

// Records the awards a profile earns.
struct TAwardsHeard : TPlayerAwardListener {
  void AwardEarned(const std::string& award, const std::string& /*pattern*/, float /*delay*/) override { Awards.push_back(award); }
  std::vector<std::string> Awards;
};

// A 5 x 4 playfield under an empty top row; no line of three and no kind twice side by side.
inline std::vector<std::string> BoardDiagonal() {
  return {"#######", "#.....#", "#23423#", "#34234#", "#42342#", "#23423#", "#######"};
}

class TPowerUpTest : public TRulesTest {
 protected:
  void SetUp() override {
    TRulesTest::SetUp();
    for (const auto set : {&TPlayer::SetPowerUpAxe, &TPlayer::SetPowerUpBomb, &TPlayer::SetPowerUpArrow,
                           &TPlayer::SetPowerUpBomSpike})
      (Jogador.*set)(true);
    Jogador.SetAwardListener(&Awards);
    Driver.SetPlayer(&Jogador);
  }

  // Arms the tool of the charge through the meter button, as the player does.
  void ArmaCom(float carga) {
    Driver.Board().FPlayLevelStatistics.FMatchsAcumulados = carga;
    ASSERT_TRUE(Driver.Arm());
  }
  // Arms the tool and uses it on the cell, then lets the board come to rest.
  void UsaEm(float carga, TCell alvo) {
    ArmaCom(carga);
    Driver.Aim(alvo);
    ASSERT_TRUE(Driver.RunUntilRest());
  }
  // An on-board power-up replacing the token on the cell, fully shown and old enough to be hit.
  TBoardPowerUp* PowerUpEm(TCell cell, float idade = 1.2f) {
    TabAt(cell)->CriaPowerUp();
    Driver.Wait(idade);
    return dynamic_cast<TBoardPowerUp*>(ObjectAt(cell));
  }
  int32_t Vezes(const std::string& sound) const {
    int32_t n = 0;
    for (const auto& s : Driver.Sounds()) n += s.Name == sound ? 1 : 0;
    return n;
  }

  TAwardsHeard Awards;
  TPlayer Jogador{"Tester"};
};

}  // namespace match3_test
