// The one table of an effect source's settings: each keyword with how it reads its values into an effect
// and how it writes them back. The parser and the printer both walk it, so they cannot drift apart.
#pragma once

#include "source_words.h"

#include "common/source_reader.h"

#include "engine/graphics/jwlParticleEffect.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct TEffectField {
  std::string_view Keyword;
  // Reads every value of one line (the count is checked) and checks each against its own limits.
  std::function<void(TSourceLine&, TJWLParticleEffect&)> Read;
  // The values of each line to print: one line for a plain setting, one per item for a repeated one.
  std::function<std::vector<std::string>(const TJWLParticleEffect&)> Write;
  // May appear on several lines, each adding an item (emission points); the others may appear once.
  bool Repeated = false;
  // Must appear in every source.
  bool Required = false;
  // A blank line goes before it when printed, to group related settings.
  bool StartsGroup = false;
};

// In printing order.
const std::vector<TEffectField>& EffectFields();
const TEffectField* FindEffectField(std::string_view keyword);

// The six life curves, by the keyword of their "graph" block, in printing order.
using TGraphMember = std::variant<TJWLGraphCf TJWLParticleGraphs::*, TJWLGraph1f TJWLParticleGraphs::*,
                                  TJWLGraph3f TJWLParticleGraphs::*>;
struct TEffectGraph {
  std::string_view Keyword;
  std::string_view DefaultName;  // what the engine names it; the source gives a name only when it differs
  TGraphMember Member;
};
const std::vector<TEffectGraph>& EffectGraphs();
const TEffectGraph* FindEffectGraph(std::string_view keyword);

// Interpolation words: linear, cubic, step.
TJWLPathInterpolation ReadInterpolation(TSourceLine& args);

// A key's values: 1 number for float curves, 3 for vector curves, 4 (red, green, blue, alpha) for colours.
void ReadKeyValue(TSourceLine& args, float& value);
void ReadKeyValue(TSourceLine& args, TVector3f& value);
void ReadKeyValue(TSourceLine& args, TColor4f& value);
std::string KeyValueText(float value);
std::string KeyValueText(const TVector3f& value);
std::string KeyValueText(const TColor4f& value);
