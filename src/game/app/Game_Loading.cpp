// TGame's start-up load of the shared assets and the background load of a screen's extra pictures
// and effects on the platform's resource queue.
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "engine/graphics/jwlParticle.h"
#include "engine/graphics/jwlParticleManager.h"
#include "game/app/Game.h"
#include "game/app/GameSfxFiles.h"
#include "game/app/screens/game_assets.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_resources.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// A path relative to DataFolder and the name it is registered under.
struct TNamedFile {
  std::string_view File;
  std::string_view Name;
};

constexpr std::array<TNamedFile, 9> kStartImages = {{
    {"images/hud.png", "hud"},
    {"images/mainmenu.png", "mainmenu"},
    {"images/awards.png", "awards"},
    {"images/backgrounds/kingdom_background.png", "kingdom_background"},
    {"images/kingdombuildings.png", "kingdombuildings"},
    {"images/kingdombuildings2.png", "kingdombuildings2"},
    {"images/interface.png", "interface"},
    {"images/corvessa.png", "corvessa"},
    {"images/game_objects.png", "game_objects"},
}};

// Each track name is both the file stem under "musicsfx/music/" and the name it is registered by.
constexpr std::array<std::string_view, 8> kStartMusic = {"kingdom",   "intro",     "ingame_1", "ingame_2",
                                                         "ingame_3",  "ingame_4",  "ingame_5", "ingame_6"};

// Each name maps to "particles/<name>.jwlpar", loaded in this order into the particle manager's
// effects.
constexpr std::array<std::string_view, 16> kStartParticles = {
    "powerup", "powerupexplode", "ice",  "keyparticle", "rock",  "rockdust", "hint",      "box",
    "chain",   "kingdomwater",   "fire", "bombexplode", "smoke", "match",    "chestgold", "unlock"};

// Font 0 of the list is the one the game's overlays draw with.
constexpr std::array<TNamedFile, 5> kStartFonts = {{
    {"fonts/impact20.bfi", "impact20"},
    {"fonts/impact10.bfi", "impact10"},
    {"fonts/papyrus_regular_20.bfi", "papyrus_regular_20"},
    {"fonts/Hobo Std-Regular-22pt.bfi", "Hobo Std-Regular-22pt"},
    {"fonts/Hobo Std-Regular-10pt.bfi", "Hobo Std-Regular-10pt"},
}};

constexpr int kParticlePool = 500;
constexpr int kParticleQuota = 2000;

// One name per line; a missing file gives none.
std::vector<std::string> ReadLines(const std::string& fileName) {
  std::vector<std::string> lines;
  // A file that does not open leaves the stream failed, so getline stops at once and the list is
  // empty.
  std::ifstream in(fileName);
  for (std::string line; std::getline(in, line);) {
    // Drops a trailing carriage return so a list with CRLF line endings gives the same names.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// For example, "images/tree.png" gives "tree", the name a background-loaded file is registered
// under.
std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// The names of the list that are not loaded yet and whose files exist, as the files to load, in
// the list's order; a name that could leave its folder is dropped with the missing ones.
template <class Known, class ToFile>
std::vector<std::string> PendingFiles(const std::string& listFile, Known known, ToFile toFile) {
  std::vector<std::string> files;
  for (const std::string& name : ReadLines(listFile)) {
    // A name listed twice and not loaded yet is returned twice, because known is checked before
    // anything loads.
    if (name.empty() || known(name) || !StaysInDataFolder(name)) continue;
    const std::string file = toFile(name);
    // Existence is checked under DataFolder, but the returned path stays relative to it.
    if (file_Exists(DataFolder + file)) files.push_back(file);
  }
  return files;
}

}  // namespace

// Redraws one whole frame so the loading screen shows progress; the name is not used.
void TGame::AtualizaLoading(const std::string& /*name*/) {
  scr_Clear();
  Render();
  scr_Flush();
}

TJWLFont* TGame::CarregaFonte(const std::string& fontFile, const std::string& name) {
  // Without a font list nothing is loaded, the result is null and no redraw happens.
  if (!FFonts) return nullptr;
  TJWLFont* font = nullptr;
  try {
    // A malformed file throws; the error is logged and the font stays null instead of the
    // exception reaching the caller.
    font = &FFonts->LoadFont(DataFolder + fontFile, name);
  } catch (const std::exception& error) {
    log_Add(DataFolder + fontFile + " not loaded: " + error.what());
  }
  // Redraws only while the start-up load is running.
  if (FLoading) AtualizaLoading(name);
  return font;
}

void TGame::CarregaParticula(const std::string& file) {
  log_Add("Loading Particle  : " + file);
  // A missing file, or a null particle manager, only skips the load; the redraw below still
  // happens.
  if (!file_Exists(DataFolder + file)) {
    log_Add(file + " does not exists");
  } else if (FParticles) {
    try {
      FParticles->Effects().Add().LoadFromFile(DataFolder + file);
    } catch (const std::exception& error) {
      log_Add(DataFolder + file + " not loaded: " + error.what());
    }
  }
  if (FLoading) AtualizaLoading(file);
}

void TGame::CarregaMusicaDoLoading(const std::string& file, const std::string& name) {
  // The track would stream nothing: it is left out, as a missing picture is.
  if (!file_Exists(DataFolder + file)) {
    log_Add(DataFolder + file + " does not exists...");
    return;
  }
  CarregaMusica(file, name);
}

void TGame::CarregaFolhaDeParticulas(const std::string& file, const std::string& name, int frameSize) {
  // The sheet is looked up and cut into square frames only when CarregaImagem reports success; for
  // example, particles.png gets 32 x 32 frames.
  if (!CarregaImagem(file, name)) return;
  if (TJWLImage* sheet = FImages->Find(name); sheet && sheet->Texture())
    tex_SetFrameSize(sheet->Texture(), static_cast<uint16_t>(frameSize), static_cast<uint16_t>(frameSize));
}

// Loads images, then the cursor, effects, music, particle manager, effect files, fonts and
// particle sheets; FLoading is cleared at the end so later single loads stop redrawing.
void TGame::CarregaCoisas() {
  for (const TNamedFile& image : kStartImages) {
    CarregaImagem(std::string(image.File), std::string(image.Name));
    // Images redraw after every item; effects and fonts redraw only while FLoading is set.
    AtualizaLoading(std::string(image.Name));
  }
  // The cursor drawer is set only when "hud" exists and has a "cursor" pattern; otherwise
  // FDrawCustomCursor stays empty. The lambda keeps a raw pointer, so it relies on FImages keeping
  // hud alive.
  if (TJWLImage* hud = FImages ? FImages->Find("hud") : nullptr; hud && hud->PatternRect("cursor")) {
    FDrawCustomCursor = [hud](int x, int y) { hud->Draw(static_cast<float>(x), static_cast<float>(y), "cursor"); };
  }
  for (const TGameSfxFile& sfx : kGameSfxFiles) {
    const std::string file = "musicsfx/sfx/" + std::string(sfx.File);
    // A missing effect is skipped by the sound engine; it still counts as a step of the bar.
    if (!file_Exists(DataFolder + file)) log_Add(DataFolder + file + " does not exists...");
    CarregaSfx(file, std::string(sfx.Name));
    if (FLoading) AtualizaLoading(std::string(sfx.Name));
  }
  for (std::string_view track : kStartMusic)
    CarregaMusicaDoLoading("musicsfx/music/" + std::string(track) + ".ogg", std::string(track));
  // The manager is created before the effect files because CarregaParticula skips loading while
  // FParticles is null; it draws on the shared image list.
  FParticles = std::make_unique<TJWLParticleManager>(kParticlePool);
  FParticles->SetQuota(kParticleQuota);
  FParticles->Textures = FImages.get();
  // GameParticles is a non-owning alias; FParticles keeps ownership.
  GameParticles = FParticles.get();
  for (std::string_view effect : kStartParticles) CarregaParticula("particles/" + std::string(effect) + ".jwlpar");
  for (const TNamedFile& font : kStartFonts) CarregaFonte(std::string(font.File), std::string(font.Name));
  CarregaFolhaDeParticulas("images/particles.png", "particles", 32);
  CarregaFolhaDeParticulas("images/particlesexplode.png", "particlesexplode", 64);
  FLoading = false;
}

void TGame::DrawLoadingText() {
  // With no fonts loaded nothing is drawn.
  if (!FFonts || FFonts->Count() == 0) return;
  // The 150-unit box starts at 437, 309, so its centre is 512, 384, the middle of 1024 x 768.
  constexpr float kLeft = 437, kTop = 309, kSize = 150, kScale = 0.6f;
  FFonts->Items(0).TextOut(TRectf{kLeft, kLeft + kSize, kTop, kTop + kSize},
                           jwlTagTable::TranslateTag(nullptr, "loading"), taCenter, TColor4f{1, 1, 1, 1}, kScale);
}

void TGame::ThreadLoadImagesandSfx(const std::string& guiFile) {
  // For example, "gui/menu.gui" reads "gui/menu.load_img", and a name "tree" becomes
  // "images/tree.png".
  const std::vector<std::string> images = PendingFiles(
      fs::path(guiFile).replace_extension(".load_img").string(),
      [this](const std::string& name) { return FImages && FImages->Find(name); },
      [](const std::string& name) { return "images/" + name + ".png"; });
  const std::vector<std::string> effects = PendingFiles(
      fs::path(guiFile).replace_extension(".load_sfx").string(),
      [this](const std::string& name) { return MusicSfxEngine && MusicSfxEngine->SfxLoaded(name); },
      [](const std::string& name) { return "musicsfx/sfx/" + name + ".ogg"; });
  // With nothing pending, LoadingThread is cleared and the resource queue is never opened.
  if (images.empty() && effects.empty()) {
    LoadingThread = false;
    return;
  }
  // The image and effect loads between res_BeginQueue and res_EndQueue go on the platform's
  // resource queue.
  res_BeginQueue(1);
  LoadingThread = true;
  PauseLoading = 1.0f;
  for (const std::string& file : images) {
    try {
      // A failed image is logged and skipped; the remaining files still load.
      FImages->LoadImage(DataFolder + file, Stem(file));
    } catch (const std::exception& error) {
      log_Add(DataFolder + file + " not loaded: " + error.what());
    }
  }
  for (const std::string& file : effects) CarregaSfx(file, Stem(file));
  res_EndQueue();
}
