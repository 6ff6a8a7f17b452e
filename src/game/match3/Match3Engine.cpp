// The match-3 engine's life, its particle managers, and level loading and saving.
#include "game/match3/Match3Engine.h"

#include "engine/graphics/jwlFontList.h"
#include "game/match3/BoardM3.h"
#include "platform/bsl_log.h"

#include <cstdio>

namespace {

// The board a level starts from before its file says otherwise.
constexpr int32_t kColunas = 21, kLinhas = 13, kTabSize = 50, kOffSetX = -15, kOffSetY = 40;
// Pool sizes of the back manager (when the owner lent none) and of the front manager.
constexpr int kParticulasFundo = 500, kParticulasFrente = 2000;

}  // namespace

TMatch3Engine::TMatch3Engine(TJWLImageList* images, uint64_t seed, TJWLParticleManager* particles)
    : FImages(images), FRandom(seed), FParticles(particles) {
  if (FParticles == nullptr) {
    FOwnParticles = std::make_unique<TJWLParticleManager>(kParticulasFundo);
    FOwnParticles->Textures = images;
    FParticles = FOwnParticles.get();
  }
  FParticlesFront = std::make_unique<TJWLParticleManager>(kParticulasFrente, FParticles->Effects());
  FParticlesFront->Textures = images;
}

TMatch3Engine::~TMatch3Engine() { LiberaBoard(); }

void TMatch3Engine::LiberaBoard() {
  if (!FBoard) return;
  FBoard->FLoading = true;
  FBoard.reset();
}

void TMatch3Engine::LoadLevel(const std::string& fileName) {
  log_Add("Loading level " + fileName);
  FLevelName = fileName;
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  LoadLevelFromBytes(bytes);
}

void TMatch3Engine::LoadLevelFromBytes(std::span<const uint8_t> bytes) {
  LiberaBoard();
  TJWLReader reader(bytes);
  reader.ReadByte();  // the level type: every level plays on the same board
  log_Add("Tipo Level Carregado");
  // Built aside and kept only once the whole file has been read: a bad file leaves no half-made board.
  auto board = std::make_unique<TBoardM3>(this, kColunas, kLinhas, kTabSize, kTabSize, kOffSetX, kOffSetY);
  board->LoadLevel(reader);
  FBoard = std::move(board);
}

void TMatch3Engine::IniciaLevel(TMatchMode mode) {
  if (!FBoard) return;
  FBoard->CreateSpawns();
  FBoard->SetMatchMode(mode);
  FBoard->VerificaSpawn(true);
  FBoard->CreateBorders();
}

std::vector<uint8_t> TMatch3Engine::SaveLevelToBytes() {
  if (!FBoard) throw EJWLError("No level to save");
  TJWLWriter writer;
  writer.WriteByte(FBoard->Info.TipoLevel);
  FBoard->SaveLevel(writer);
  return writer.TakeBytes();
}

void TMatch3Engine::SaveLevel(const std::string& fileName) { JWLSaveFile(fileName, SaveLevelToBytes()); }

std::string LevelFileName(const std::string& dataFolder, int32_t level) {
  char number[16];
  std::snprintf(number, sizeof(number), "%02d", level);
  return dataFolder + "levels/" + number + ".lvl";
}

TJWLFont* TMatch3Engine::PopUpFont() const { return FFonts != nullptr ? FFonts->Find("Hobo Std-Regular-22pt") : nullptr; }
