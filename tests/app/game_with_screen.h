// A started TGame, with its save folder in a temporary place, showing one test screen (ident 5 unless
// given).
#pragma once

#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

template <class TScreen, uint32_t Ident = 5>
class TGameWithScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    game = std::make_unique<TGame>();
    game->Init();
    game->FScreenManager = std::make_unique<TJWLScreenManager>();
    screen = game->FScreenManager->template Add<TScreen>(Ident);
    game->FScreenManager->ShowScreen(Ident);
    MouseLeftDown = false;
  }
  void TearDown() override { MouseLeftDown = false; }

  TTempDir home;
  std::unique_ptr<TGame> game;
  TScreen* screen = nullptr;
};
