// Printing an effect as source: every setting through the field table, then every graph.
#include "effect_fields.h"
#include "effect_source.h"

namespace {

template <typename G>
void PrintGraph(std::string& out, std::string_view keyword, std::string_view defaultName, const G& graph) {
  // The leading newline puts a blank line before each graph block.
  out += "\ngraph " + std::string(keyword) + " " + std::string(EnumWord(kInterpolationWords, graph.Interpolation));
  if constexpr (requires { graph.MinValue; })
    out += " range " + FloatText(graph.MinValue) + " " + FloatText(graph.MaxValue);
  // The parser keeps the engine's name when none is given, so leaving out a name that matches
  // DefaultName still reads back the same.
  if (graph.Name != defaultName) out += " name " + QuotedText(graph.Name);
  out += "\n";
  // Each key prints as an indented line with its time first and then its values.
  for (const auto& key : graph.Keys) out += "  " + FloatText(key.Time) + "  " + KeyValueText(key.Value) + "\n";
  out += "end\n";
}

}  // namespace

std::string PrintEffectSource(const TJWLParticleEffect& effect) {
  std::string out;
  for (const TEffectField& field : EffectFields()) {
    if (field.StartsGroup) out += "\n";
    // Write returns one string per line, so an empty list prints nothing for that keyword.
    for (const std::string& values : field.Write(effect)) out += std::string(field.Keyword) + " " + values + "\n";
  }
  for (const TEffectGraph& graph : EffectGraphs())
    std::visit([&](auto member) { PrintGraph(out, graph.Keyword, graph.DefaultName, effect.Graphs.*member); },
               graph.Member);
  return out;
}
