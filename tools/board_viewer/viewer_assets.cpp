// Loading the game's pictures, particle effects and sound effects for the board viewer.
#include "viewer_assets.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlParticleManager.h"
#include "game/app/GameSfxFiles.h"
#include "game/match3/Match3Engine.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_sound.h"

#include <algorithm>
#include <exception>

namespace {

// The design screen spans -0.25 .. 0.25 of the stereo field both ways, as in the game.
constexpr float kCentreX = 512, kCentreY = 384, kStereoWidth = 2048, kStereoHeight = 1536;

}  // namespace

TViewerAssets::TViewerAssets(const std::string& dataFolder) : FDataFolder(dataFolder) {
  // Both atlases are kept under names that callers look up, such as "interface".
  FImages.LoadImage(FDataFolder + "images/gameobjects.jwlimg", "gameobjects");
  FImages.LoadImage(FDataFolder + "images/interface.jwlimg", "interface");
  // A sheet whose texture fails to load is logged, and the other sheets still load.
  for (const TParticleSheet& sheet : ParticleSheets())
    if (!LoadParticleSheet(FImages, FDataFolder + "images", sheet).Texture())
      log_Add("No particle sheet " + std::string(sheet.Name));
  // With no device FSounds stays null, so PlaySfx returns -1 and ReleaseSounds has nothing to
  // free.
  if (!snd_Init()) {
    log_Add("No sound device; the viewer runs silent");
    return;
  }
  FSounds = std::make_unique<TMusicSFXEngine>();
}

// Loaded when first asked for: the device has sources for only part of the game's effects at once.
int TViewerAssets::PlaySfx(const std::string& name, float x, float y) {
  if (!FSounds) return -1;
  // The file name comes from kGameSfxFiles, matched by the effect's name; an unlisted name plays
  // nothing.
  if (!FSounds->SfxLoaded(name)) {
    const auto file = std::find_if(kGameSfxFiles.begin(), kGameSfxFiles.end(),
                                   [&](const TGameSfxFile& entry) { return entry.Name == name; });
    if (file == kGameSfxFiles.end()) {
      log_Add("No sound effect " + name);
      return -1;
    }
    FSounds->LoadSfx(name, FDataFolder + "musicsfx/sfx/" + std::string(file->File));
  }
  // A position of (0, 0) counts as no position and plays centred. For example, x = 1024, y = 384
  // pans by (1024 - 512) / 2048 = 0.25 across and 0 down.
  if (x == 0 && y == 0) {
    x = kCentreX;
    y = kCentreY;
  }
  return FSounds->PlaySfx(name, false, 1, (x - kCentreX) / kStereoWidth, (y - kCentreY) / kStereoHeight);
}

void TViewerAssets::Attach(TMatch3Engine& engine) {
  // Both particle managers point at FImages, so these assets must outlive the engine.
  engine.Particles().Textures = &FImages;
  engine.ParticlesFront().Textures = &FImages;
  TJWLParticleEffectList& effects = engine.Particles().Effects();
  const std::string folder = FDataFolder + "particles/";
  for (const std::string& file : file_Find(folder, false)) {
    // Only ".jwlpar" files load, and a title already in the list is not loaded again.
    if (JWLExtractFileExt(file) != ".jwlpar" || effects.Find(JWLFileTitle(file))) continue;
    // The entry is added before loading, so an effect that fails to load still stays in the list
    // and in the count below.
    TJWLParticleEffect& effect = effects.Add();
    try {
      effect.LoadFromFile(folder + file);
    } catch (const std::exception& error) {
      log_Add("Particle effect " + file + ": " + error.what());
    }
  }
  log_Add("Particle effects: " + std::to_string(effects.Count()));
  // FHost sends the board's sound requests to PlaySfx.
  engine.SetHost(&FHost);
}
