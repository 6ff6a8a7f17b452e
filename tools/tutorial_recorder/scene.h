// A tutorial scene: a small level, the play mode, and the moves a player makes on it at given times.
#pragma once

#include "level_compiler/level_text.h"

#include "game/match3/Match3Driver.h"

#include <string>
#include <vector>

enum class TSceneAction : uint8_t { saSwap, saPop, saChain, saArm, saAim };

struct TSceneStep {
  double At = 0;  // seconds from the start of the video
  TSceneAction Action = TSceneAction::saSwap;
  // Cells counted from 1 at the top-left cell of the level's grid (the frame ring is column and row 0).
  std::vector<TMatch3Driver::TCell> Cells;
  TMatch3Driver::TDirection Direction = TMatch3Driver::TDirection::Right;
  int Line = 0;
};

struct TScene {
  std::string FileName;
  TMatchMode Mode = mmSwap;
  double Seconds = 8;
  double Still = 0;    // the moment the contact sheet shows
  uint64_t Seed = 1;   // the game's random source: the tokens that drop in
  float Charge = 0;    // the power-up meter's charge at the start
  std::vector<TSceneStep> Steps;
  TLevelText Level;

  // The video shows the power-up meter.
  bool UsesTools() const;
};

// Throws ESourceError with the file, line and column of what is wrong.
TScene ParseScene(const std::string& text, const std::string& fileName);
