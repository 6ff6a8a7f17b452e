// The level file body: background, parameters, usable token kinds, time, cells and objective needs,
// with the adjustments made once a level is read.
#include "game/match3/Board.h"

#include "game/match3/LevelFileLimits.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/Random.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

#include <algorithm>
#include <cmath>

namespace {

// Smallest cell record: its fixed fields, three empty strings and the chest fields.
constexpr size_t kMinCellRecordSize = 4 + 4 + 2 * 9 + 4 + 3 * 4 + 9 + 6 + 2 * 6 * 4;
// Passed to ReadCount as the smallest size of one listed name.
constexpr size_t kMinStringSize = 9;
using LevelFileLimits::kMaxCells;
using LevelFileLimits::kMaxOffset;
using LevelFileLimits::kMaxTabSize;
// Used when the file's background is missing or rejected.
constexpr const char* kDefaultBackground = "bk1";

// Throws, so loading stops at the first check that fails.
[[noreturn]] void Invalid(const std::string& why) { throw EJWLError("Not a valid Jewel level: " + why); }

// Both bounds are inclusive.
bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// A background is a plain name inside the backgrounds folder.
bool BackgroundExists(const std::string& dataFolder, const std::string& name) {
  // An empty name, a slash or backslash, or ".." rejects the name, so it cannot leave the folder.
  // The ".jpg" file must then exist.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
    return false;
  return file_Exists(dataFolder + "images/backgrounds/" + name + ".jpg");
}

}  // namespace

// Runs before CreateBoardTabs, so the grid is never sized from unchecked dimensions.
void TBoard::CheckBoardInfo(size_t bytesLeft) const {
  if (!Within(Info.TotalColunas, 1, kMaxCells) || !Within(Info.TotalLinhas, 1, kMaxCells))
    Invalid("board of " + std::to_string(Info.TotalColunas) + " x " + std::to_string(Info.TotalLinhas) + " cells");
  // The remaining bytes are divided rather than the cell count multiplied. A 10 × 10 board needs
  // room for at least 100 minimum-size cell records.
  if (static_cast<size_t>(Info.TotalColunas) * static_cast<size_t>(Info.TotalLinhas) > bytesLeft / kMinCellRecordSize)
    Invalid("more cells than the file holds");
  if (!Within(Info.TabWidth, 1, kMaxTabSize) || !Within(Info.TabHeight, 1, kMaxTabSize))
    Invalid("cells of " + std::to_string(Info.TabWidth) + " x " + std::to_string(Info.TabHeight) + " pixels");
  if (!Within(Info.OffSetX, -kMaxOffset, kMaxOffset) || !Within(Info.OffSetY, -kMaxOffset, kMaxOffset))
    Invalid("board offset out of range");
}

void TBoard::LoadUsableTokens(TJWLReader& reader) {
  const size_t count = reader.ReadCount(kMinStringSize, "usable token");
  for (size_t i = 0; i < count; ++i) {
    const std::string name = reader.ReadString();
    const int32_t index = PatternIndex(name);
    // A name missing from the atlas, or one whose kind is 0 or less, is logged and skipped.
    // Duplicate names are added again.
    if (index < 0 || KindFromPatternName(name) <= 0) {
      log_Add("Usable token " + name + " skipped: not a token of the atlas");
      continue;
    }
    FUsableTokens.Add(FImageInterface->Patterns.Items(index));
  }
}

void TBoard::SorteiaObjetivos() {
  const std::vector<int32_t> usaveis = UsableKinds();
  std::vector<int32_t> distintos = usaveis;
  std::sort(distintos.begin(), distintos.end());
  distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
  TBoardObjective& o = FBoardObjective;
  auto& random = Random();
  // The draw is from usaveis, duplicates included, so a kind listed twice is drawn twice as often.
  const auto sorteia = [&] { return usaveis[static_cast<size_t>(random.Random(static_cast<int32_t>(usaveis.size())))]; };

  // The loop retries until the three kinds differ. It can end only because at least three distinct
  // kinds exist.
  if (distintos.size() >= 3) {
    do {
      o.FToken1Index = sorteia();
      o.FToken2Index = sorteia();
      o.FToken3Index = sorteia();
    } while (o.FToken1Index == o.FToken2Index || o.FToken1Index == o.FToken3Index ||
             o.FToken2Index == o.FToken3Index);
    return;
  }
  // Too few kinds for three different objectives: the slots that get a kind keep their need, the
  // others are dropped, so the level stays winnable.
  log_Add("Level lists " + std::to_string(distintos.size()) + " token kinds; token objectives without a kind dropped");
  for (auto [index, need] : {std::pair{&o.FToken1Index, &o.FToken1Need}, std::pair{&o.FToken2Index, &o.FToken2Need},
                             std::pair{&o.FToken3Index, &o.FToken3Need}}) {
    // Each slot takes a distinct kind, drawn without replacement. Once the kinds run out, the slot
    // gets kind 0 and need 0. With 2 kinds, slot 3 is dropped.
    if (distintos.empty()) {
      *index = 0;
      *need = 0;
      continue;
    }
    const auto at = distintos.begin() + random.Random(static_cast<int32_t>(distintos.size()));
    *index = *at;
    distintos.erase(at);
  }
}

void TBoard::LoadLevel(TJWLReader& reader) {
  FLoading = true;
  // The special-tile counters are zeroed before the cells load, because each special cell
  // increments them.
  FSpecialTokenAEncontrar = 0;
  FSpecialTokenTotal = 0;
  FTemAlgumMovimentoValido = true;
  FJaMostrouLevelCompletedDialog = false;
  FLevelStatistics = {};

  FBackgroundName = reader.ReadString();
  Info.LoadFromStream(reader);
  // Info must be read and checked before CreateBoardTabs sizes the grid from it.
  CheckBoardInfo(reader.Remaining());
  CreateBoardTabs();
  FUsableTokens.Clear();
  // Usable kinds load before the cells, because a token cell draws a usable kind when it loads.
  LoadUsableTokens(reader);
  if (FUsableTokens.Count() == 0) Invalid("no usable token kind");

  FLoading = false;
  FLevelStatus = lsStart;
  Info.SilverCat = 0;
  // These speeds overwrite whatever the file held.
  Info.MoveXSpeed = Info.MoveYSpeed = 650;

  FLevelTime = reader.ReadInteger();
  for (int32_t coluna = 0; coluna < Info.TotalColunas; ++coluna)
    for (int32_t linha = 0; linha < Info.TotalLinhas; ++linha) Tab(coluna, linha)->LoadFromStream(reader);
  FBoardObjective.LoadFromStream(reader);
  FTickCount = 0;

  const TBoardStatistics census = GetBoardStatistics();
  // The census taken after the cells load replaces the file's needs for special tiles and chests.
  // SorteiaObjetivos then replaces the objective's token kinds.
  FBoardObjective.FSpecialTokenNeed = census.SpecialToken1;
  FBoardObjective.FChestsNeed = census.ChestsNoLevel;
  SorteiaObjetivos();

  // Halves round to even, as the appear wave has always been centred.
  OrigemFadeColuna = static_cast<int32_t>(std::nearbyint(Info.TotalColunas / 2.0));
  // std::nearbyint rounds halves to even under the default mode. For example, 5 columns give 2.5,
  // which becomes 2, and 7 give 3.5, which becomes 4.
  OrigemFadeLinha = static_cast<int32_t>(std::nearbyint(Info.TotalLinhas / 2.0));
  AparecendoNoMeioDoJogo = false;

  // A missing background falls back to the default instead of failing the load.
  if (!BackgroundExists(FParent->DataFolder(), FBackgroundName)) {
    log_Add("Background " + FBackgroundName + " not found; using " + kDefaultBackground);
    FBackgroundName = kDefaultBackground;
  }
  log_Add("Fim Load Level");
}

void TBoard::SaveLevel(TJWLWriter& writer) {
  // VersaoNova is set before Info is written, so the token records written below are read back
  // with their kinds.
  Info.VersaoNova = 1;
  // The order mirrors LoadLevel: background, Info, usable names, time, cells, objective.
  writer.WriteString(FBackgroundName, csWide);
  Info.SaveToStream(writer);
  writer.WriteCount(static_cast<size_t>(FUsableTokens.Count()));
  for (int i = 0; i < FUsableTokens.Count(); ++i) writer.WriteString(FUsableTokens.Items(i).Name, csAnsi);
  writer.WriteInteger(FLevelTime);
  for (int32_t coluna = 0; coluna < Info.TotalColunas; ++coluna)
    for (int32_t linha = 0; linha < Info.TotalLinhas; ++linha) Tab(coluna, linha)->SaveToStream(writer);
  FBoardObjective.SaveToStream(writer);
}
