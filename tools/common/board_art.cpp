// Loading the board's pictures and particle effects for the tools that draw the board.
#include "common/board_art.h"

#include "common/particle_textures.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticleManager.h"
#include "game/match3/Board.h"
#include "game/match3/InterfacePatterns.h"
#include "game/match3/Match3Engine.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"

#include <exception>

// The atlases are loaded under the names "gameobjects" and "interface"; DrawMeterStandIn finds the
// interface atlas by that name and draws no icon without it.
void LoadBoardImages(TJWLImageList& images, const std::string& dataFolder) {
  images.LoadImage(dataFolder + "images/gameobjects.jwlimg", "gameobjects");
  images.LoadImage(dataFolder + "images/interface.jwlimg", "interface");
  for (const TParticleSheet& sheet : ParticleSheets())
    if (!LoadParticleSheet(images, dataFolder + "images", sheet).Texture())
      log_Add("No particle sheet " + std::string(sheet.Name));
}

void AttachParticleEffects(TMatch3Engine& engine, TJWLImageList& images, const std::string& dataFolder) {
  engine.Particles().Textures = &images;
  engine.ParticlesFront().Textures = &images;
  TJWLParticleEffectList& effects = engine.Particles().Effects();
  const std::string folder = dataFolder + "particles/";
  for (const std::string& file : file_Find(folder, false)) {
    if (JWLExtractFileExt(file) != ".jwlpar" || effects.Find(JWLFileTitle(file))) continue;
    TJWLParticleEffect& effect = effects.Add();
    try {
      effect.LoadFromFile(folder + file);
    } catch (const std::exception& error) {
      log_Add("Particle effect " + file + ": " + error.what());
    }
  }
  log_Add("Particle effects: " + std::to_string(effects.Count()));
}

// An armed tool wins over the one the accumulated matches reach. With neither, or without the
// interface atlas, only the button is drawn.
void DrawMeterStandIn(TJWLImageList& images, const TBoard& board, const TRectf& button, TVector2f cursor) {
  pr2d_Rect(button.Left, button.Top, button.Right - button.Left, button.Bottom - button.Top, 0xE8C060, 255);
  const TBoardPowerUpType tool = board.FActivePowerup != bpNone
                                     ? board.FActivePowerup
                                     : TPlayLevelStatistics::PowerUpDaCarga(board.FPlayLevelStatistics.FMatchsAcumulados);
  TJWLImage* interface = images.Find("interface");
  if (tool == bpNone || interface == nullptr) return;
  static constexpr std::string_view kIcones[] = {InterfacePattern::kAxe, InterfacePattern::kBomb, InterfacePattern::kArrow,
                                                 InterfacePattern::kBombSpikes};
  // While armed, the icon follows the cursor; otherwise it sits 4 pixels inside the button's
  // top-left corner.
  const TVector2f at = board.FActivePowerup != bpNone ? cursor : Vector2f(button.Left + 4, button.Top + 4);
  // The icons are listed in the order axe, bomb, arrow, bomb spikes and indexed by the tool's
  // value less one.
  interface->Draw(at.X, at.Y, kIcones[static_cast<int>(tool) - 1]);
}
