// Reading an effect source line by line: settings through the field table, graphs as blocks of keys.
#include "effect_fields.h"
#include "effect_source.h"
#include "common/particle_sheets.h"

#include <map>
#include <optional>

namespace {

// The "graph" block being read.
struct TOpenGraph {
  // Holds the member pointer of the open curve, so that each key line can be appended to it
  // through std::visit.
  TGraphMember Graph;
  // The line of the "graph" word; it is reported when the source ends before this block's "end".
  int Line = 0;
  // The previous key's time; it is compared only from the second key on.
  float LastTime = 0;
};

class TEffectParser {
 public:
  // ESourceError already carries its place and passes through unchanged, while any other exception
  // thrown while reading a line is rethrown as a source error at that line's number.
  TJWLParticleEffect Parse(std::string_view text, const std::string& fileName) {
    TSourceText source(fileName, text);
    for (TSourceLine& line : source.Lines()) {
      try {
        Line(line);
      } catch (const ESourceError&) {
        throw;
      } catch (const std::exception& error) {
        FailAt(fileName, {line.Number(), 0}, error.what());
      }
    }
    // An unclosed block is only noticed after the last line, so it is reported at the line that
    // opened it.
    if (FGraph) FailAt(fileName, {FGraph->Line, 0}, "this graph has no \"end\"");
    // FSeen holds only the settings recorded by Once, which repeated fields skip.
    for (const TEffectField& field : EffectFields())
      if (field.Required && !FSeen.contains(std::string(field.Keyword)))
        FailAt(fileName, {}, "the source sets no \"" + std::string(field.Keyword) + "\"");
    CheckFrames(fileName);
    // Runs only after every check has passed, so a failed source never reaches the engine's own
    // setup.
    FEffect.Initialize();
    return std::move(FEffect);
  }

 private:
  void Line(TSourceLine& line) {
    // While a block is open, every line is a key or "end", so settings cannot appear inside a
    // graph.
    if (FGraph) return GraphLine(line);
    const std::string keyword = line.Word("setting");
    if (keyword == "graph") {
      OpenGraph(line);
    } else if (const TEffectField* field = FindEffectField(keyword)) {
      // A repeated field skips Once, so each of its lines adds an item and none is recorded in
      // FSeen.
      if (!field->Repeated) Once(keyword, line);
      field->Read(line, FEffect);
    } else {
      line.Fail("unknown setting \"" + keyword + "\"");
    }
  }

  // A setting given twice is more likely a slip than a wish for the second value.
  void Once(const std::string& keyword, const TSourceLine& line) {
    // emplace keeps the first entry, so the message names the line where the keyword was first
    // set.
    const auto [seen, fresh] = FSeen.emplace(keyword, line.Number());
    if (!fresh) line.Fail("\"" + keyword + "\" was already set on line " + std::to_string(seen->second));
  }

  // graph KIND INTERPOLATION [range MIN MAX] [name "TEXT"]
  void OpenGraph(TSourceLine& args) {
    const std::string kind = args.Word("graph kind");
    const TEffectGraph* graph = FindEffectGraph(kind);
    if (!graph) {
      std::string known;
      for (const TEffectGraph& g : EffectGraphs()) known += (known.empty() ? "" : ", ") + std::string(g.Keyword);
      args.Fail("unknown graph \"" + kind + "\" (one of " + known + ")");
    }
    // The "graph " prefix lets each curve kind appear once without clashing with a setting of the
    // same word.
    Once("graph " + kind, args);
    const TJWLPathInterpolation interpolation = ReadInterpolation(args);
    std::visit(
        [&](auto member) {
          auto& g = FEffect.Graphs.*member;
          g.Interpolation = interpolation;
          // Clearing the keys makes the block replace the engine's default keys instead of adding
          // to them.
          g.Keys.clear();
          ReadGraphOptions(g, args);
        },
        graph->Member);
    // LastTime starts at 0, and the name stays the engine's own unless a "name" option set it.
    FGraph = TOpenGraph{graph->Member, args.Number(), 0};
  }

  template <typename G>
  static void ReadGraphOptions(G& graph, TSourceLine& args) {
    while (args.Left() > 0) {
      const std::string option = args.Word("graph option");
      if (option == "name") {
        graph.Name = args.Text("graph name");
      } else if (option == "range") {
        // Only curve types with a MinValue member accept a range; for the others this branch is
        // never compiled.
        if constexpr (requires { graph.MinValue; }) {
          graph.MinValue = args.Real<float>("range");
          graph.MaxValue = args.Real<float>("range");
          if (graph.MinValue > graph.MaxValue) args.Fail("the smaller end of the range comes first");
        } else {
          args.Fail("a colour graph has no range");
        }
      } else {
        args.Fail("unknown graph option \"" + option + "\" (range or name)");
      }
    }
  }

  // "TIME VALUE..." or "end".
  void GraphLine(TSourceLine& all) {
    if (all.Words().front().Text == "end") {
      if (all.Count() > 1) all.FailAtWord(1, "\"end\" takes no values");
      FGraph.reset();
      return;
    }
    std::visit(
        [&](auto member) {
          auto& keys = (FEffect.Graphs.*member).Keys;
          auto& key = keys.emplace_back();
          // The key is added first so its value type gives the count: a vector curve needs exactly
          // 4 words (time plus 3 values). A failure here ends the parse, so the half-read key is
          // never used.
          all.ExpectLeft(1 + ValueCount(key.Value), 1 + ValueCount(key.Value));
          key.Time = all.Real<float>("a key's time (a life fraction)", 0, 1);
          // Equal times pass, because only a strictly smaller time fails: 0.5 after 0.5 is
          // accepted, 0.4 after 0.5 is refused.
          if (keys.size() > 1 && key.Time < FGraph->LastTime) all.Fail("keys go in time order");
          FGraph->LastTime = key.Time;
          ReadKeyValue(all, key.Value);
        },
        FGraph->Graph);
  }

  // Overload resolution on key.Value's type picks the count for the visited curve.
  static size_t ValueCount(float) { return 1; }
  static size_t ValueCount(const TVector3f&) { return 3; }
  static size_t ValueCount(const TColor4f&) { return 4; }

  // Frames past the texture's grid would draw nothing (or another picture).
  void CheckFrames(const std::string& fileName) const {
    const TParticleSheet* sheet = FindParticleSheet(FEffect.TextureName);
    // A texture that is not a known sheet is checked against kMaxParticleFrames. PatternIndex.Max
    // counts from 0: with 16 frames, 15 passes and 16 fails, reported as "frame 17".
    const int frames = sheet ? sheet->Frames : kMaxParticleFrames;
    if (FEffect.PatternIndex.Max < frames) return;
    const auto line = FSeen.find("frames");
    FailAt(fileName, {line == FSeen.end() ? 0 : line->second, 0},
           "frame " + std::to_string(FEffect.PatternIndex.Max + 1) + " is past the last frame (" +
                           std::to_string(frames) + ") of " +
                           (sheet ? "the sheet \"" + FEffect.TextureName + "\"" : std::string("any texture")));
  }

  TJWLParticleEffect FEffect;
  std::map<std::string, int> FSeen;  // setting -> the line that set it
  std::optional<TOpenGraph> FGraph;
};

}  // namespace

// A new parser per call, so no settings or open graph carry over between sources.
TJWLParticleEffect ParseEffectSource(std::string_view text, const std::string& fileName) {
  return TEffectParser().Parse(text, fileName);
}
