// A contact sheet of an effect as the game would show it: the effect started on a board cell through
// AdicionaParticulas, run at a fixed step with a fixed seed, and drawn at chosen moments side by side.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TPreviewOptions {
  std::string SheetFolder;  // holds "<texture>.png", as the build's data/images does
  // Where on its 50 x 50 cell the effect starts: the game uses the cell's centre for most effects.
  float OffsetX = 25;
  float OffsetY = 25;
  // Pixels per second the system travels (the arrow's fire, a power-up carrier's trail); the view follows it.
  float VelocityX = 0;
  float VelocityY = 0;
  std::vector<float> Times = {0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1.0f, 1.5f};  // seconds, ascending
  uint32_t Seed = 1;
};

// Runs on SDL's offscreen OpenGL driver; returns the PNG bytes. Throws std::runtime_error when the window,
// the sheet or the effect cannot be had.
std::vector<uint8_t> RenderEffectPreview(std::span<const uint8_t> effectFile, const TPreviewOptions& options);
