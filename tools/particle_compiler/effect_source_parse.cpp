// Reading an effect source line by line: settings through the field table, graphs as blocks of keys.
#include "effect_fields.h"
#include "effect_source.h"
#include "particle_sheets.h"

#include <map>
#include <optional>
#include <sstream>

namespace {

// The "graph" block being read.
struct TOpenGraph {
  TGraphMember Graph;
  int Line = 0;
  float LastTime = 0;
};

class TEffectParser {
 public:
  TJWLParticleEffect Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      try {
        Line(number, SplitSourceLine(line));
      } catch (const ESourceError&) {
        throw;
      } catch (const std::exception& error) {
        throw ESourceError(number, error.what());
      }
    }
    if (FGraph) throw ESourceError(FGraph->Line, "this graph has no \"end\"");
    for (const TEffectField& field : EffectFields())
      if (field.Required && !FSeen.contains(std::string(field.Keyword)))
        throw ESourceError(0, "the source sets no \"" + std::string(field.Keyword) + "\"");
    CheckFrames();
    FEffect.Initialize();
    return std::move(FEffect);
  }

 private:
  void Line(int number, std::vector<std::string> words) {
    if (words.empty()) return;
    if (FGraph) return GraphLine(std::move(words));
    const std::string keyword = words.front();
    words.erase(words.begin());
    TSourceArgs args(std::move(words));
    if (keyword == "graph") {
      OpenGraph(number, args);
    } else if (const TEffectField* field = FindEffectField(keyword)) {
      if (!field->Repeated) Once(keyword, number);
      field->Read(args, FEffect);
    } else {
      throw std::runtime_error("unknown setting \"" + keyword + "\"");
    }
  }

  // A setting given twice is more likely a slip than a wish for the second value.
  void Once(const std::string& keyword, int number) {
    const auto [seen, fresh] = FSeen.emplace(keyword, number);
    if (!fresh) throw std::runtime_error("\"" + keyword + "\" was already set on line " + std::to_string(seen->second));
  }

  // graph KIND INTERPOLATION [range MIN MAX] [name "TEXT"]
  void OpenGraph(int number, TSourceArgs& args) {
    const std::string kind = args.Word();
    const TEffectGraph* graph = FindEffectGraph(kind);
    if (!graph) {
      std::string known;
      for (const TEffectGraph& g : EffectGraphs()) known += (known.empty() ? "" : ", ") + std::string(g.Keyword);
      throw std::runtime_error("unknown graph \"" + kind + "\" (one of " + known + ")");
    }
    Once("graph " + kind, number);
    const TJWLPathInterpolation interpolation = ReadInterpolation(args);
    std::visit(
        [&](auto member) {
          auto& g = FEffect.Graphs.*member;
          g.Interpolation = interpolation;
          g.Keys.clear();
          ReadGraphOptions(g, args);
        },
        graph->Member);
    FGraph = TOpenGraph{graph->Member, number, 0};
  }

  template <typename G>
  static void ReadGraphOptions(G& graph, TSourceArgs& args) {
    while (args.Left() > 0) {
      const std::string option = args.Word();
      if (option == "name") {
        graph.Name = args.Text();
      } else if (option == "range") {
        if constexpr (requires { graph.MinValue; }) {
          graph.MinValue = args.Float();
          graph.MaxValue = args.Float();
          if (graph.MinValue > graph.MaxValue) throw std::runtime_error("the smaller end of the range comes first");
        } else {
          throw std::runtime_error("a colour graph has no range");
        }
      } else {
        throw std::runtime_error("unknown graph option \"" + option + "\" (range or name)");
      }
    }
  }

  // "TIME VALUE..." or "end".
  void GraphLine(std::vector<std::string> words) {
    if (words.front() == "end") {
      if (words.size() > 1) throw std::runtime_error("\"end\" takes no values");
      FGraph.reset();
      return;
    }
    TSourceArgs all(std::move(words));
    std::visit(
        [&](auto member) {
          auto& keys = (FEffect.Graphs.*member).Keys;
          auto& key = keys.emplace_back();
          all.ExpectCount(1 + ValueCount(key.Value), 1 + ValueCount(key.Value));
          key.Time = all.Float();
          if (key.Time < 0 || key.Time > 1) throw std::runtime_error("a key's time is a life fraction, 0 to 1");
          if (keys.size() > 1 && key.Time < FGraph->LastTime)
            throw std::runtime_error("keys go in time order");
          FGraph->LastTime = key.Time;
          ReadKeyValue(all, key.Value);
        },
        FGraph->Graph);
  }

  static size_t ValueCount(float) { return 1; }
  static size_t ValueCount(const TVector3f&) { return 3; }
  static size_t ValueCount(const TColor4f&) { return 4; }

  // Frames past the texture's grid would draw nothing (or another picture).
  void CheckFrames() const {
    const TParticleSheet* sheet = FindParticleSheet(FEffect.TextureName);
    const int frames = sheet ? sheet->Frames : kMaxParticleFrames;
    if (FEffect.PatternIndex.Max < frames) return;
    const auto line = FSeen.find("frames");
    throw ESourceError(line == FSeen.end() ? 0 : line->second,
                       "frame " + std::to_string(FEffect.PatternIndex.Max + 1) + " is past the last frame (" +
                           std::to_string(frames) + ") of " +
                           (sheet ? "the sheet \"" + FEffect.TextureName + "\"" : std::string("any texture")));
  }

  TJWLParticleEffect FEffect;
  std::map<std::string, int> FSeen;  // setting -> the line that set it
  std::optional<TOpenGraph> FGraph;
};

}  // namespace

TJWLParticleEffect ParseEffectSource(std::string_view text) { return TEffectParser().Parse(text); }
