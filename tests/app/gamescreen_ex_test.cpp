// The GUI screen base on a real game: its engine, the GUI file, the named images and their fall-backs,
// the input gate, and the file helpers.
#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiContainer.h"
#include "game/app/Game.h"
#include "game/app/screens/game_assets.h"
#include "game/app/screens/gamescreen_ex.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"
#include "support/log_file.h"
#include "support/picture_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Four distinct pixels in a 2 by 2 picture; every image the fall-back test writes, whether plain,
// renamed, atlas or zipped, is made from it.
const picture_fixture::TPicture kPicture{2, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF}};

// A started game whose data folder is a temporary one, with one GUI screen registered and shown.
class GameScreenEXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable is set before the game is made and initialised, so it is already in place when
    // they run. The home folder is kept apart from the data folder, so the escape test can put a
    // file outside the data folder.
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    game = std::make_unique<TGame>();
    game->Init();
    DataFolder = data.Root();
    file_MakeDir(data.Path("images"));
    // The lists and the manager are replaced after Init, so each test starts with no image loaded;
    // the image counts of 1 and 0 checked later depend on this.
    game->FImages = std::make_unique<TJWLImageList>();
    game->FFonts = std::make_unique<TJWLFontList>();
    game->FScreenManager = std::make_unique<TJWLScreenManager>();
    // Showing ident 5 makes this screen's engine the current GUI engine, which the first test
    // checks.
    screen = game->FScreenManager->Add<TJWLGameScreenEX>(5);
    game->FScreenManager->ShowScreen(5);
  }
  // The game is freed here, before the fixture's own members go, while the temporary folders and
  // the log still exist.
  void TearDown() override { game.reset(); }

  TJWLImage* Loaded(const std::string& name) const { return game->FImages->Find(name); }

  TLogFile log;
  TTempDir home;
  TTempDir data;
  std::unique_ptr<TGame> game;
  TJWLGameScreenEX* screen = nullptr;
};

void WriteZip(const std::string& zipName, const std::string& entry, const std::string& pngFile) {
  std::ifstream in(pngFile, std::ios::binary);
  // libzip is given this buffer with a last argument of 0, so it never frees it, and it reads the
  // bytes when zip_close writes the archive; the bytes must therefore outlive the add call.
  static std::string bytes;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  int error = 0;
  // ZIP_TRUNCATE empties any archive already at that path. The ASSERTs return from this helper
  // only, so the caller goes on after a failure.
  zip_t* zip = zip_open(zipName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  // The entry carries the base name the loader asks for: images/zipped.zip holds zipped.png, and
  // that is the only way the zipped row can find its picture.
  zip_file_add(zip, entry.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_OVERWRITE);
  ASSERT_EQ(zip_close(zip), 0);
}

TEST_F(GameScreenEXTest, EngineIsTheCurrentOneWithTheGamesListsAndPlaySFX) {
  TJWLGuiEngineEX* engine = screen->GuiEngine();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(GuiEngineEX, engine);
  EXPECT_EQ(engine->Images(), game->FImages.get());
  EXPECT_EQ(engine->Fonts(), game->FFonts.get());
  EXPECT_NE(engine->Skin(), nullptr);
  EXPECT_NE(engine->SoundEngine(), nullptr);
  EXPECT_EQ(engine->GetDataFolder(), DataFolder);
  // The temporary data folder holds no sound files, and the call must still not throw.
  EXPECT_NO_THROW(engine->ExecuteScript("PlaySFX('click')"));
  // Another screen's Show makes its engine the current one; freeing the screens clears it.
  auto* other = game->FScreenManager->Add<TJWLGameScreenEX>(6);
  game->FScreenManager->ShowScreen(6);
  EXPECT_EQ(GuiEngineEX, other->GuiEngine());
  // Freeing the manager frees both screens, and the current-engine pointer must then be null
  // rather than left on a freed engine.
  game->FScreenManager.reset();
  EXPECT_EQ(GuiEngineEX, nullptr);
}

TEST_F(GameScreenEXTest, LoadsAGuiFileAndAppliesViewportAndVolumes) {
  // The volumes are set before loading, and the last checks expect the engine to carry them after
  // the load.
  game->GameSave.SfxVolume = 40;
  game->GameSave.MusicVolume = 30;
  const int before = LoadingQtde;
  CarregaGUI(*screen->GuiEngine(), ARDENTINE_DATA_DIR "/gui/formOptions.jwlgui", false);
  EXPECT_NE(screen->GuiEngine()->GetRoot().ComponentByName("formOptions"), nullptr);
  EXPECT_EQ(screen->GuiEngine()->Viewport().Width, 1024);
  EXPECT_EQ(screen->GuiEngine()->Viewport().Height, 768);
  EXPECT_EQ(screen->GuiEngine()->SFXVolume(), 40);
  EXPECT_EQ(screen->GuiEngine()->MusicVolume(), 30);
  // LoadingQtde goes up by one for each GUI file loaded.
  EXPECT_EQ(LoadingQtde, before + 1);
}

TEST_F(GameScreenEXTest, MissingGuiFileLeavesTheScreenEmptyAndIsLogged) {
  const std::string missing = DataFolder + "gui/none.jwlgui";
  CarregaGUI(*screen->GuiEngine(), missing, false);
  // Only the empty root is checked; Update and Render then run on it, showing that a screen with
  // no GUI still runs.
  EXPECT_EQ(screen->GuiEngine()->GetRoot().Controls().Count(), 0u);
  EXPECT_EQ(log.Count("Gui " + missing + " does not exists..."), 1);
  screen->Update(0.1f);
  screen->Render();
}

// Each row: the files present, the file asked for; the image must load under its name.
TEST_F(GameScreenEXTest, ImageLoadsThroughEachFallBack) {
  // Only a .png, a .jwlimg and a .zip exist, while the rows ask for .png, .jpg, .jpg and .png.
  // Each row therefore goes through one path: the exact name, a picture stored under another
  // extension, an atlas of the same base name, or an archive of the same base name.
  picture_fixture::WritePng(data.Path("images/plain.png"), kPicture);
  picture_fixture::WritePng(data.Path("images/asjpg.png"), kPicture);
  {
    // Saved inside a block, so this image object is gone before any load runs.
    TJWLImage atlas(picture_fixture::LoadTexture(kPicture));
    atlas.SaveToFile(data.Path("images/atlas.jwlimg"), tsEmbedded);
  }
  // The source picture sits outside images, so only the archive can satisfy images/zipped.png.
  picture_fixture::WritePng(data.Path("zipped_source.png"), kPicture);
  WriteZip(data.Path("images/zipped.zip"), "zipped.png", data.Path("zipped_source.png"));
  struct TCase {
    const char* File;
    const char* Name;
  };
  for (const TCase& c : {TCase{"images/plain.png", "plain"}, TCase{"images/asjpg.jpg", "asjpg"},
                         TCase{"images/atlas.jpg", "atlas"}, TCase{"images/zipped.png", "zipped"}}) {
    SCOPED_TRACE(c.File);
    // The flag is cleared before each load, so each row must set it again. The log line names the
    // file as it was asked for, not as it was found.
    NeedResetTimer = false;
    EXPECT_TRUE(CarregaImagem(c.File, c.Name));
    ASSERT_NE(Loaded(c.Name), nullptr);
    EXPECT_NE(Loaded(c.Name)->Texture(), nullptr);
    EXPECT_TRUE(NeedResetTimer);
    EXPECT_EQ(log.Count("Imagem Carregada : " + std::string(c.File)), 1);
  }
  // The zip row must not leave its archive open after the load.
  EXPECT_FALSE(file_IsArchiveOpen());
}

TEST_F(GameScreenEXTest, SecondLoadOfANameLoadsNothingAndUnloadRemovesIt) {
  picture_fixture::WritePng(data.Path("images/plain.png"), kPicture);
  ASSERT_TRUE(CarregaImagem("images/plain.png", "plain"));
  // A repeat load still returns true and sets NeedResetTimer, yet the list keeps a single image
  // and the log says it was already loaded.
  NeedResetTimer = false;
  EXPECT_TRUE(CarregaImagem("images/plain.png", "plain"));
  EXPECT_TRUE(NeedResetTimer);
  EXPECT_EQ(game->FImages->Count(), 1);
  EXPECT_EQ(log.Count("images/plain.png already loaded..."), 1);
  // Unloading a name that was never loaded must be harmless, and only the real unload is logged.
  DescarregaImagem("not loaded");
  DescarregaImagem("plain");
  EXPECT_EQ(Loaded("plain"), nullptr);
  EXPECT_EQ(log.Count("Imagem plain descarregada..."), 1);
}

TEST_F(GameScreenEXTest, MissingOrEscapingImageIsLoggedAndNotLoaded) {
  EXPECT_FALSE(CarregaImagem("images/none.png", "none"));
  // The log names the full path: the data folder joined to the name that was asked for.
  EXPECT_EQ(log.Count(DataFolder + "images/none.png does not exists..."), 1);
  // A name that climbs out of the data folder is refused even when the file is there.
  picture_fixture::WritePng(home.Path("outside.png"), kPicture);
  // The home folder is not inside the data folder, so the relative path must climb with "../". The
  // second row hides that climb behind a real subfolder.
  const std::string escaping = std::filesystem::relative(home.Path("outside.png"), data.Root()).string();
  ASSERT_EQ(escaping.substr(0, 3), "../");
  for (const std::string& file : {escaping, "images/../" + escaping}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(CarregaImagem(file, "outside"));
  }
  EXPECT_EQ(game->FImages->Count(), 0);
}

TEST_F(GameScreenEXTest, GuiTakesEventsOnlyPastHalfFadeAndNotWhileLeaving) {
  struct TCase {
    float Position;
    bool Leaving;
    bool Reaches;
  };
  // Position 0.5 is refused and 0.51 passes, so the gate opens strictly above half; at 1.0 the
  // leaving flag alone blocks the event. The mouse is reset to -1,-1 each round, so an X of 100
  // can only come from this move.
  for (const TCase& c : {TCase{0.5f, false, false}, TCase{0.51f, false, true}, TCase{1.0f, true, false}}) {
    SCOPED_TRACE(c.Position);
    screen->FTransitionPosition = c.Position;
    screen->SetSaindo(c.Leaving);
    screen->GuiEngine()->Mouse = {-1, -1};
    screen->HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, 100, 120, 0));
    EXPECT_EQ(screen->GuiEngine()->Mouse.X == 100, c.Reaches);
  }
  // Press and release are then sent at position 1.0 with leaving off, and MouseIsDown must follow
  // each of them.
  screen->SetSaindo(false);
  screen->HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 1, 1, 0));
  EXPECT_TRUE(screen->MouseIsDown());
  screen->HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, 1, 1, 0));
  EXPECT_FALSE(screen->MouseIsDown());
}

TEST(GameFileHelpers, SearchFileListsMatchingBaseNames) {
  TTempDir dir;
  file_MakeDir(dir.Path("sub"));
  for (const char* name : {"level01.lvl", "Level02.LVL", "notes.txt", "sub/level03.lvl"})
    std::ofstream(dir.Path(name)) << "x";
  std::vector<std::string> flat;
  // The search is not recursive: only the root's two .lvl files are found, matched without regard
  // to case and returned without their extension; notes.txt and sub/level03.lvl are left out.
  SearchFile(dir.Root(), "*.lvl", false, flat);
  EXPECT_EQ(flat, (std::vector<std::string>{"Level02", "level01"}));
  std::vector<std::string> deep;
  // Results are appended, not replaced. The sub search adds level03; the recursive root search
  // then adds the root's two files and sub's level03 a second time.
  SearchFile(dir.Path("sub"), "level0?.*", true, deep);
  SearchFile(dir.Root(), "*.lvl", true, deep);
  EXPECT_EQ(deep, (std::vector<std::string>{"level03", "Level02", "level01", "level03"}));
  std::vector<std::string> none;
  // A folder that does not exist gives no names and raises no failure.
  SearchFile(dir.Path("absent"), "*", true, none);
  EXPECT_TRUE(none.empty());
}

TEST(GameFileHelpers, OnlyNumbersTakesTheDigitsInOrder) {
  struct TCase {
    const char* Text;
    int Value;
  };
  // Digits are joined in order, so "a1b2c3" gives 123. The minus sign is dropped, text with no
  // digits gives 0, and a value past the int range stops at 2147483647.
  for (const TCase& c : {TCase{"", 0}, TCase{"abc", 0}, TCase{"level07.lvl", 7}, TCase{"a1b2c3", 123},
                         TCase{"-42", 42}, TCase{"99999999999999999999", 2147483647}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(OnlyNumbers(c.Text), c.Value);
  }
}

}  // namespace
