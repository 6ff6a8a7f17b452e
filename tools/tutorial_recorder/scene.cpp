// Reading a scene: the settings and the script, then the level text after the line "level".
#include "scene.h"

#include "game/progress/PlayMode.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

// Limits on the video's length in seconds, a cell's column and row, and the starting charge.
constexpr double kMinSeconds = 5, kMaxSeconds = 12;
constexpr int32_t kMaxCell = 64;
constexpr float kMaxCharge = 150;

// Strips spaces, tabs and carriage returns from both ends. A blank line gives an empty view, so a
// "level" line with a trailing CR or indent still matches.
std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Column first, then row, each 1 to 64. The bounds of the actual grid are only checked later, in
// CheckCells, once the level is known.
TMatch3Driver::TCell ReadCell(TSourceLine& words) {
  const int32_t column = words.Integer("cell column", 1, kMaxCell);
  return {column, words.Integer("cell row", 1, kMaxCell)};
}

TMatch3Driver::TDirection ReadDirection(TSourceLine& words) {
  const std::string& word = words.Word("direction");
  using enum TMatch3Driver::TDirection;
  if (word == "left") return Left;
  if (word == "right") return Right;
  if (word == "up") return Up;
  if (word == "down") return Down;
  words.Fail("a direction is left, right, up or down, not \"" + word + "\"");
}

// The time must lie between the previous step's time and the scene's seconds. Only settings given
// before "script" can set that limit, since every later line is read as a step.
TSceneStep ReadStep(TSourceLine& words, double after, double seconds) {
  TSceneStep step;
  step.Line = words.Number();
  step.At = words.Real<double>("time in seconds", after, seconds);
  const std::string& action = words.Word("action");
  if (action == "swap") {
    step.Action = TSceneAction::saSwap;
    step.Cells.push_back(ReadCell(words));
    step.Direction = ReadDirection(words);
  } else if (action == "pop") {
    step.Action = TSceneAction::saPop;
    step.Cells.push_back(ReadCell(words));
  } else if (action == "chain") {
    // Reads cells up to the end of the line, and needs at least three.
    step.Action = TSceneAction::saChain;
    while (!words.AtEnd()) step.Cells.push_back(ReadCell(words));
    if (step.Cells.size() < 3) words.Fail("a chain goes through at least three cells");
  } else if (action == "arm") {
    step.Action = TSceneAction::saArm;
  } else if (action == "aim") {
    step.Action = TSceneAction::saAim;
    step.Cells.push_back(ReadCell(words));
  } else {
    words.Fail("an action is swap, pop, chain, arm or aim, not \"" + action + "\"");
  }
  // Extra words are refused, such as a direction after "pop 2 3".
  words.ExpectEnd();
  return step;
}

// Cells count from 1, so column or row 0 is outside.
bool Inside(const TLevelText& level, TMatch3Driver::TCell cell) {
  return cell.Column >= 1 && cell.Row >= 1 && cell.Column <= level.Columns && cell.Row <= level.Rows;
}

// A move the game would ignore is a mistake in the script, not a scene.
void CheckCells(const TScene& scene, const TSceneStep& step) {
  const auto fail = [&](const std::string& message) { FailAt(scene.FileName, {step.Line, 0}, message); };
  const auto name = [](TMatch3Driver::TCell cell) {
    return "cell " + std::to_string(cell.Column) + " " + std::to_string(cell.Row);
  };
  for (const TMatch3Driver::TCell cell : step.Cells)
    if (!Inside(scene.Level, cell)) fail(name(cell) + " is outside the level's grid");
  // For a swap, the neighbour it moves into must be inside the grid too.
  if (step.Action == TSceneAction::saSwap &&
      !Inside(scene.Level, TMatch3Driver::Neighbour(step.Cells.front(), step.Direction)))
    fail("the swap leaves the level's grid");
  // Consecutive cells must differ by one in exactly one coordinate: 2 3 then 3 3 passes, while 2 3
  // then 3 4 is a distance of 2 and fails. Only chains have more than one cell.
  for (size_t i = 1; i < step.Cells.size(); ++i) {
    const TMatch3Driver::TCell a = step.Cells[i - 1], b = step.Cells[i];
    if (std::abs(a.Column - b.Column) + std::abs(a.Row - b.Row) != 1)
      fail("a chain goes from a cell to a side neighbour: " + name(b) + " does not touch " + name(a));
  }
}

}  // namespace

// True when the scene starts with some charge or has any arm or aim step.
bool TScene::UsesTools() const {
  return Charge > 0 || std::any_of(Steps.begin(), Steps.end(), [](const TSceneStep& step) {
           return step.Action == TSceneAction::saArm || step.Action == TSceneAction::saAim;
         });
}

// The text is split at the first line whose trimmed text is "level". Any later "level" line stays
// part of the level text.
TScene ParseScene(const std::string& text, const std::string& fileName) {
  TScene scene;
  scene.FileName = fileName;
  // The level text keeps its line numbers: the lines before it are blanked, not cut.
  std::istringstream lines(text);
  std::string head, level;
  bool inLevel = false;
  for (std::string line; std::getline(lines, line);) {
    if (!inLevel && Trimmed(line) == "level") {
      inLevel = true;
      head += '\n';
      level += '\n';
      continue;
    }
    (inLevel ? level : head) += line + '\n';
    if (!inLevel) level += '\n';
  }
  TSourceText source(fileName, head);
  // Reported at the last line of the head, since there is no level line to point to.
  if (!inLevel) FailAt(fileName, {source.LastLine(), 0}, "the scene has no \"level\" section");

  bool inScript = false;
  for (TSourceLine& words : source.Lines()) {
    const std::string& first = words.Words().front().Text;
    // "script" alone on a line switches to the script, and it may appear once. Every later line is
    // parsed as a step.
    if (words.Count() == 1 && first == "script") {
      if (inScript) words.FailAtWord(0, "\"script\" given twice");
      inScript = true;
      continue;
    }
    if (inScript) {
      // The first step is bounded below by 0, and each later one by the step before it.
      scene.Steps.push_back(ReadStep(words, scene.Steps.empty() ? 0 : scene.Steps.back().At, scene.Seconds));
      continue;
    }
    const std::string name = words.Word("setting");
    if (name == "mode") {
      const std::string& word = words.Word("play mode");
      const std::optional<TMatchMode> mode = EnumFromWord(kMatchModeWords, word);
      // A word that is not a mode, or that names mmNone, is refused.
      if (!mode || *mode == mmNone) words.Fail("the mode is swap, pop or chain, not \"" + word + "\"");
      scene.Mode = *mode;
    } else if (name == "seconds") {
      scene.Seconds = words.Real<double>("length in seconds", kMinSeconds, kMaxSeconds);
    } else if (name == "still") {
      scene.Still = words.Real<double>("time of the still in seconds", 0, kMaxSeconds);
    } else if (name == "charge") {
      scene.Charge = words.Real<float>("power-up charge", 0, kMaxCharge);
    } else if (name == "seed") {
      scene.Seed = words.Integer<uint64_t>("seed", 0, UINT64_MAX);
    } else {
      words.Fail("unknown setting \"" + name + "\"");
    }
    // Each setting takes exactly one value.
    words.ExpectEnd();
  }
  if (scene.Steps.empty()) FailAt(fileName, {source.LastLine(), 0}, "the scene has no script");
  // The still must come before the scene's end.
  if (scene.Still >= scene.Seconds) FailAt(fileName, {}, "the still comes after the end of the video");
  // The level is parsed after the head so that CheckCells can test the steps against its grid.
  scene.Level = ParseLevelText(level, fileName);
  for (const TSceneStep& step : scene.Steps) CheckCells(scene, step);
  return scene;
}
