// Rendering an effect's contact sheet: one tile per moment, each a patch of board around the system.
#include "effect_preview.h"

#include "common/particle_textures.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticle.h"
#include "engine/graphics/jwlPng.h"
#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kTile = 250;  // five board cells
constexpr int kCell = 50;
constexpr int kColumns = 4;
constexpr int kGap = 3;  // between tiles
constexpr float kStep = 1.0f / 60;
constexpr uint32_t kCellLight = 0x4A3A44;
constexpr uint32_t kCellDark = 0x3C2E38;
constexpr uint32_t kTileEdge = 0x1A1014;

// Board cells around the system, in world coordinates (the camera puts the system at the tile's centre).
void DrawBoard(float centerX, float centerY) {
  const int first = static_cast<int>(std::floor((centerX - kTile) / kCell));
  const int top = static_cast<int>(std::floor((centerY - kTile) / kCell));
  for (int row = top; row < top + 2 * kTile / kCell + 1; ++row)
    for (int column = first; column < first + 2 * kTile / kCell + 1; ++column)
      pr2d_Rect(static_cast<float>(column * kCell + 1), static_cast<float>(row * kCell + 1), kCell - 2, kCell - 2,
                (row + column) % 2 ? kCellDark : kCellLight, 255, PR2D_FILL);
}

void DrawTile(int index, const TVector3f& system, TJWLParticleManager& manager) {
  const int left = (index % kColumns) * kTile;
  const int top = (index / kColumns) * kTile;
  scissor_Begin(left + kGap, top + kGap, kTile - 2 * kGap, kTile - 2 * kGap);
  bslTCamera2D camera;
  camera.X = system.X - static_cast<float>(left + kTile / 2);
  camera.Y = system.Y - static_cast<float>(top + kTile / 2);
  cam2d_Set(&camera);
  DrawBoard(system.X, system.Y);
  manager.Render();
  cam2d_Set(nullptr);
  scissor_End();
}

std::vector<uint8_t> Screenshot() {
  scr_Flush();
  int width = 0, height = 0;
  std::vector<uint32_t> pixels = scr_ReadPixels(width, height);
  for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;  // the frame's own alpha is no part of the picture
  return JWLEncodePng(width, height, pixels);
}

// The window for the life of one preview.
class TPreviewWindow {
 public:
  TPreviewWindow(int width, int height) {
    if (!bsl_StartOffscreen(width, height))
      throw std::runtime_error("no OpenGL window (is SDL's offscreen driver available?)");
  }
  ~TPreviewWindow() { bsl_Stop(); }
  TPreviewWindow(const TPreviewWindow&) = delete;
  TPreviewWindow& operator=(const TPreviewWindow&) = delete;
};

}  // namespace

std::vector<uint8_t> RenderEffectPreview(std::span<const uint8_t> effectFile, const TPreviewOptions& options) {
  const int tiles = static_cast<int>(options.Times.size());
  if (tiles == 0) throw std::runtime_error("no moments to show");
  const int rows = (tiles + kColumns - 1) / kColumns;
  TPreviewWindow window(kColumns * kTile, rows * kTile);
  pr2d_Rect(0, 0, kColumns * kTile, static_cast<float>(rows * kTile), kTileEdge, 255, PR2D_FILL);

  TJWLParticleManager manager(1);
  TJWLReader reader(effectFile);
  TJWLParticleEffect& effect = manager.Effects().Add();
  effect.LoadFromStream(reader);

  // The sheet as the game loads it: a plain picture cut into its frame grid.
  const TParticleSheet* sheet = FindParticleSheet(effect.TextureName);
  if (!sheet) throw std::runtime_error("\"" + effect.TextureName + "\" is not one of the game's particle sheets");
  TJWLImageList images;
  if (!LoadParticleSheet(images, options.SheetFolder, *sheet).Texture())
    throw std::runtime_error("cannot load the sheet from " + options.SheetFolder);
  manager.Textures = &images;

  JWLParticleRandom().Seed(options.Seed);
  const TVector3f start = Vector3f(options.OffsetX, options.OffsetY, 1);
  TJWLParticleSystem* system = nullptr;
  AdicionaParticulas(effect.Name, system, effect.TextureName, &manager, start.X, start.Y);
  if (!system) throw std::runtime_error("the effect cannot be started");

  float time = 0;
  TVector3f position = start;
  for (int tile = 0; tile < tiles; ++tile) {
    while (time + kStep / 2 < options.Times[static_cast<size_t>(tile)]) {
      time += kStep;
      position = Vector3f(start.X + options.VelocityX * time, start.Y + options.VelocityY * time, 1);
      system->Position = position;  // a system that died stays in the pool, so this is harmless
      manager.Update(kStep);
    }
    DrawTile(tile, position, manager);
  }
  return Screenshot();
}
