// The settings of an effect source, each bound to the effect's field it sets.
#include "effect_fields.h"

#include <limits>
#include <optional>

namespace {

using TLines = std::vector<std::string>;
using TEffect = TJWLParticleEffect;

// This largest float serves as a bound that in practice never limits a value.
constexpr float kHuge = std::numeric_limits<float>::max();

// Parts are joined with single spaces, so {"1", "2"} gives "1 2".
std::string Join(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

// Reads the next argument as a float within [least, most], labelled "value" in any complaint.
float FloatIn(TSourceLine& args, float least, float most) { return args.Real<float>("value", least, most); }

// [SECTION] Kinds of setting

template <typename TMember>
TEffectField FloatField(std::string_view keyword, TMember member, float least = -kHuge, float most = kHuge) {
  // Each field pairs a keyword with a reader, which here takes exactly one argument and stores it
  // through the member pointer, and a writer that gives back the source line's arguments.
  return {keyword,
          [=](TSourceLine& a, TEffect& e) {
            a.ExpectLeft(1, 1);
            e.*member = FloatIn(a, least, most);
          },
          [=](const TEffect& e) { return TLines{FloatText(e.*member)}; }};
}

template <typename T>
TEffectField IntegerField(std::string_view keyword, T TEffect::*member, int64_t least, int64_t most) {
  return {keyword,
          [=](TSourceLine& a, TEffect& e) {
            a.ExpectLeft(1, 1);
            // The value is read as int64_t and checked against [least, most] before the cast, so
            // that range must fit in T. For example, quota uses 1..MaxQuota.
            e.*member = static_cast<T>(a.Integer<int64_t>(keyword, least, most));
          },
          [=](const TEffect& e) { return TLines{std::to_string(e.*member)}; }};
}

TEffectField YesNoField(std::string_view keyword, bool TEffect::*member) {
  return {keyword,
          [=](TSourceLine& a, TEffect& e) {
            a.ExpectLeft(1, 1);
            // The value is stored as a bool, and the writer prints it back as "yes" or "no".
            e.*member = a.YesNo(keyword);
          },
          [=](const TEffect& e) { return TLines{e.*member ? "yes" : "no"}; }};
}

TEffectField TextField(std::string_view keyword, std::string TEffect::*member) {
  return {keyword,
          [=](TSourceLine& a, TEffect& e) {
            a.ExpectLeft(1, 1);
            e.*member = a.Text(keyword);
          },
          [=](const TEffect& e) { return TLines{QuotedText(e.*member)}; }};
}

// "MIN [MAX]": one value stands for both.
TEffectField RangeField(std::string_view keyword, TJWLParticleParameter1f TEffect::*member, float least = -kHuge) {
  return {keyword,
          [=](TSourceLine& a, TEffect& e) {
            // Example: "life 2" gives Min = Max = 2, "life 1 3" gives 1..3, and "life 3 1" is
            // refused. The writer collapses equal ends back to a single value.
            a.ExpectLeft(1, 2);
            TJWLParticleParameter1f range;
            range.Min = range.Max = FloatIn(a, least, kHuge);
            if (a.Left() > 0) range.Max = FloatIn(a, least, kHuge);
            if (range.Min > range.Max) a.Fail("the smaller value comes first");
            e.*member = range;
          },
          [=](const TEffect& e) {
            const TJWLParticleParameter1f& range = e.*member;
            return TLines{SameFloat(range.Min, range.Max) ? FloatText(range.Min)
                                                          : Join({FloatText(range.Min), FloatText(range.Max)})};
          }};
}

// "X Y [Z]": Z is 0 when left out.
TVector3f ReadVector(TSourceLine& a) {
  // X and Y are required, Z is optional, and there are no range limits.
  a.ExpectLeft(2, 3);
  TVector3f vector;
  vector.X = a.Real<float>("value");
  vector.Y = a.Real<float>("value");
  vector.Z = a.Left() > 0 ? a.Real<float>("value") : 0.0f;
  return vector;
}

std::string VectorText(const TVector3f& vector) {
  const std::string xy = Join({FloatText(vector.X), FloatText(vector.Y)});
  // Z is written only when it is not 0, so "1 2 0" is written back as "1 2", which reads in as the
  // same vector.
  return SameFloat(vector.Z, 0) ? xy : Join({xy, FloatText(vector.Z)});
}

TEffectField VectorField(std::string_view keyword, TVector3f TEffect::*member) {
  // The argument count is checked inside ReadVector.
  return {keyword, [=](TSourceLine& a, TEffect& e) { e.*member = ReadVector(a); },
          [=](const TEffect& e) { return TLines{VectorText(e.*member)}; }};
}

template <typename E, size_t N>
TEffectField EnumField(std::string_view keyword, E TEffect::*member, const TEnumWords<E, N>& words,
                       bool (*allowed)(E) = nullptr, std::string_view refusal = {}) {
  // An unknown word is refused with the list of accepted words. The optional allowed test can then
  // refuse a known word with the given message. A value with no word is written as its number.
  return {keyword,
          [=](TSourceLine& a, TEffect& e) {
            a.ExpectLeft(1, 1);
            const std::string& word = a.Word(keyword);
            const std::optional<E> value = EnumFromWord(words, word);
            if (!value)
              a.Fail("unknown " + std::string(keyword) + " \"" + word + "\" (one of " + EnumWordList(words) + ")");
            if (allowed && !allowed(*value)) a.Fail(std::string(refusal));
            e.*member = *value;
          },
          [=](const TEffect& e) {
            const std::string_view word = EnumWord(words, e.*member);
            return TLines{word.empty() ? std::to_string(static_cast<size_t>(e.*member)) : std::string(word)};
          }};
}

// [SECTION] Settings with their own form

// Frames are numbered from 1 as the game draws them (pattern + 1).
TEffectField FramesField() {
  return {"frames",
          [](TSourceLine& a, TEffect& e) {
            a.ExpectLeft(1, 2);
            // Example: "frames 3 5" stores PatternIndex 2..4. The bound 65536 becomes 65535, which
            // still fits in uint16_t.
            const int64_t first = a.Integer<int64_t>("frame", 1, 65536);
            const int64_t last = a.Left() > 0 ? a.Integer<int64_t>("frame", 1, 65536) : first;
            if (first > last) a.Fail("the smaller frame comes first");
            e.PatternIndex = {static_cast<uint16_t>(first - 1), static_cast<uint16_t>(last - 1)};
          },
          [](const TEffect& e) {
            const std::string first = std::to_string(e.PatternIndex.Min + 1);
            return TLines{e.PatternIndex.Min == e.PatternIndex.Max
                              ? first
                              : Join({first, std::to_string(e.PatternIndex.Max + 1)})};
          }};
}

void ReadColor(TSourceLine& a, TColor4f& color) {
  // Channels are read in the order red, green, blue, alpha, each within 0..1.
  color.Red = FloatIn(a, 0, 1);
  color.Green = FloatIn(a, 0, 1);
  color.Blue = FloatIn(a, 0, 1);
  color.Alpha = FloatIn(a, 0, 1);
}

std::string ColorText(const TColor4f& c) {
  return Join({FloatText(c.Red), FloatText(c.Green), FloatText(c.Blue), FloatText(c.Alpha)});
}

bool SameColorBits(const TColor4f& a, const TColor4f& b) {
  // Colours match only when every channel passes SameFloat.
  return SameFloat(a.Red, b.Red) && SameFloat(a.Green, b.Green) && SameFloat(a.Blue, b.Blue) &&
         SameFloat(a.Alpha, b.Alpha);
}

// "R G B A [R G B A]": each channel drawn between the two colours.
TEffectField ColorField() {
  return {"color",
          [](TSourceLine& a, TEffect& e) {
            // Only 4 or 8 arguments are accepted. For any other count, ExpectLeft(4, 4) reports
            // the mismatch. With 4 arguments, Max copies Min, so the colour is fixed.
            if (a.Left() != 4 && a.Left() != 8) a.ExpectLeft(4, 4);
            ReadColor(a, e.Color.Min);
            e.Color.Max = e.Color.Min;
            if (a.Left() > 0) ReadColor(a, e.Color.Max);
          },
          [](const TEffect& e) {
            return TLines{SameColorBits(e.Color.Min, e.Color.Max) ? ColorText(e.Color.Min)
                                                              : Join({ColorText(e.Color.Min), ColorText(e.Color.Max)})};
          }};
}

TEffectField InitialUpdatesField() {
  return {"initial_updates",
          [](TSourceLine& a, TEffect& e) {
            // Takes two arguments: a count of 0 or more, then an interval of 0 or more. The member
            // names are kept as they stand.
            a.ExpectLeft(2, 2);
            e.InitalUpdateCount = a.Integer<int32_t>("initial update count", 0, std::numeric_limits<int32_t>::max());
            e.InitalUpdateInterval = FloatIn(a, 0, kHuge);
          },
          [](const TEffect& e) {
            return TLines{Join({std::to_string(e.InitalUpdateCount), FloatText(e.InitalUpdateInterval)})};
          }};
}

TEffectField PointField() {
  // Each "point" line appends one point. The writer gives one line per point, so an effect with no
  // points writes none.
  TEffectField field{"point", [](TSourceLine& a, TEffect& e) { e.EmissionPoints.push_back(ReadVector(a)); },
                     [](const TEffect& e) {
                       TLines lines;
                       for (const TVector3f& point : e.EmissionPoints) lines.push_back(VectorText(point));
                       return lines;
                     }};
  // Repeated marks this field as one that may appear on more than one line.
  field.Repeated = true;
  return field;
}

// Used as the allowed test for "shape", so only these two shapes pass.
bool Drawable(TJWLParticleShape shape) { return shape == psAlignZ || shape == psAlignZRotated; }

TEffectField Required(TEffectField field) {
  // Sets the Required flag and returns the field otherwise unchanged, so it can wrap any field in
  // the list.
  field.Required = true;
  return field;
}

TEffectField Group(TEffectField field) {
  // Sets StartsGroup in the same way; "duration", "emission" and "life" carry it in the list
  // below.
  field.StartsGroup = true;
  return field;
}

std::vector<TEffectField> MakeFields() {
  using E = TEffect;
  // The list's order is the order EffectFields returns and FindEffectField searches. Each keyword
  // appears only once.
  return {
      Required(TextField("name", &E::Name)),
      TextField("parent", &E::ParentName),
      Required(TextField("texture", &E::TextureName)),
      FramesField(),
      EnumField("shape", &E::Shape, kShapeWords, &Drawable,
                "the game draws only the shapes align_z and align_z_rotated"),
      EnumField("blending", &E::Blending, kBlendingWords),
      EnumField("pattern_size", &E::PatternSize, kPatternSizeWords),
      IntegerField("quota", &E::Quota, 1, TJWLParticleEffect::MaxQuota),
      Group(FloatField("duration", &E::Duration)),
      FloatField("activation_delay", &E::ActivationDelay),
      YesNoField("link_to_system", &E::LinkToSystem),
      YesNoField("idle_while_parent_active", &E::IdleWhileParentActive),
      InitialUpdatesField(),
      Group(EnumField("emission", &E::EmissionMode, kEmissionModeWords)),
      FloatField("emission_delay", &E::EmissionDelay, 0),
      IntegerField("emission_count", &E::EmissionCount, 0, TJWLParticleEffect::MaxQuota),
      IntegerField("emission_repeats", &E::EmissionRepeats, 0, 65535),
      YesNoField("points_in_order", &E::EmissionPointsInOrder),
      PointField(),
      Group(RangeField("life", &E::Life, 0)),
      ColorField(),
      YesNoField("grayscale", &E::ColorAsGrayscale),
      RangeField("size", &E::Size, 0),
      RangeField("growth", &E::Growth),
      VectorField("direction", &E::Direction),
      RangeField("spread", &E::Spread, 0),
      RangeField("velocity", &E::Velocity),
      RangeField("spin", &E::Spin),
      VectorField("acceleration", &E::Acceleration),
  };
}

}  // namespace

const std::vector<TEffectField>& EffectFields() {
  // The list is built once, on first use, and the static's initialisation is thread-safe. Pointers
  // into it stay valid for the rest of the program.
  static const std::vector<TEffectField> kFields = MakeFields();
  return kFields;
}

const TEffectField* FindEffectField(std::string_view keyword) {
  // A linear search that returns nullptr for a keyword not in the list.
  for (const TEffectField& field : EffectFields())
    if (field.Keyword == keyword) return &field;
  return nullptr;
}

const std::vector<TEffectGraph>& EffectGraphs() {
  // Each graph pairs its source keyword with a second name and a member pointer into
  // TJWLParticleGraphs.
  static const std::vector<TEffectGraph> kGraphs = {
      {"color", "Color", &TJWLParticleGraphs::Color},
      {"alpha", "Alpha", &TJWLParticleGraphs::Alpha},
      {"velocity", "Velocity", &TJWLParticleGraphs::Velocity},
      {"scale", "Scale", &TJWLParticleGraphs::Scale},
      {"spin", "Spin", &TJWLParticleGraphs::Spin},
      {"emission_count", "EmissionCount", &TJWLParticleGraphs::EmissionCount},
  };
  return kGraphs;
}

const TEffectGraph* FindEffectGraph(std::string_view keyword) {
  for (const TEffectGraph& graph : EffectGraphs())
    if (graph.Keyword == keyword) return &graph;
  return nullptr;
}

TJWLPathInterpolation ReadInterpolation(TSourceLine& args) {
  // Reads exactly one word, and an unknown word is refused with the list of accepted ones.
  const std::string& word = args.Word("interpolation");
  const std::optional<TJWLPathInterpolation> interpolation = EnumFromWord(kInterpolationWords, word);
  if (!interpolation)
    args.Fail("unknown interpolation \"" + word + "\" (one of " + EnumWordList(kInterpolationWords) + ")");
  return *interpolation;
}

void ReadKeyValue(TSourceLine& args, float& value) { value = args.Real<float>("value"); }
// Unlike ReadVector, this reader requires all three components, with no optional Z.
void ReadKeyValue(TSourceLine& args, TVector3f& value) {
  value.X = args.Real<float>("value");
  value.Y = args.Real<float>("value");
  value.Z = args.Real<float>("value");
}
void ReadKeyValue(TSourceLine& args, TColor4f& value) { ReadColor(args, value); }

std::string KeyValueText(float value) { return FloatText(value); }
// All three components are always written, matching what ReadKeyValue expects to read back.
std::string KeyValueText(const TVector3f& value) {
  return Join({FloatText(value.X), FloatText(value.Y), FloatText(value.Z)});
}
std::string KeyValueText(const TColor4f& value) { return ColorText(value); }
