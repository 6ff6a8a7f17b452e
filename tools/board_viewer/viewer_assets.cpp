// Loading the game's pictures, particle effects and sound effects for the board viewer.
#include "viewer_assets.h"

#include "common/board_art.h"

#include "game/app/GameSfxFiles.h"
#include "game/match3/Match3Engine.h"
#include "platform/bsl_log.h"
#include "platform/bsl_sound.h"

namespace {

// The design screen spans -0.25 .. 0.25 of the stereo field both ways, as in the game.
constexpr float kCentreX = 512, kCentreY = 384, kStereoWidth = 2048, kStereoHeight = 1536;

}  // namespace

TViewerAssets::TViewerAssets(const std::string& dataFolder) : FDataFolder(dataFolder) {
  LoadBoardImages(FImages, FDataFolder);
  if (!snd_Init()) {
    log_Add("No sound device; the viewer runs silent");
    return;
  }
  FSounds = std::make_unique<TMusicSFXEngine>();
}

// Loaded when first asked for: the device has sources for only part of the game's effects at once.
int TViewerAssets::PlaySfx(const std::string& name, float x, float y) {
  if (!FSounds) return -1;
  if (!FSounds->SfxLoaded(name)) {
    const TGameSfxFile* file = FindGameSfxFile(name);
    if (file == nullptr) {
      log_Add("No sound effect " + name);
      return -1;
    }
    FSounds->LoadSfx(name, FDataFolder + "musicsfx/sfx/" + std::string(file->File));
  }
  if (x == 0 && y == 0) {
    x = kCentreX;
    y = kCentreY;
  }
  return FSounds->PlaySfx(name, false, 1, (x - kCentreX) / kStereoWidth, (y - kCentreY) / kStereoHeight);
}

void TViewerAssets::Attach(TMatch3Engine& engine) {
  AttachParticleEffects(engine, FImages, FDataFolder);
  engine.SetHost(&FHost);
}
