// The ".jwlpar" particle effect file: reading and writing every stored field, version 5.
#include "engine/graphics/jwlParticleEffect.h"
#include "engine/graphics/jwlStreamTypes.h"

#include <utility>

namespace {

// Written first by SaveToStream and checked by ExpectIdent before anything else is read.
constexpr std::string_view kIdent = "JWLPAR";
constexpr const char* kNotAnEffect = "Not a valid Jewel particle effect.";
// Ident, character size and length: the least a stream string can take.
constexpr size_t kMinStringSize = 6 + 1 + 2;
// Three 4-byte floats, the per-item size ReadCount is given for emission points.
constexpr size_t kVectorSize = 3 * 4;

// An enumeration byte; a value past the last member means the bytes are not an effect.
template <typename E>
E ReadEnum(TJWLReader& reader, uint8_t last) {
  // The enumerations are read as one byte counted from zero, so any value above the last member
  // (for example 3 when the last is 2) throws instead of being cast.
  const uint8_t value = reader.ReadByte();
  if (value > last) throw EJWLError(kNotAnEffect);
  return static_cast<E>(value);
}

// [SECTION] Values

void Read(TJWLReader& reader, float& value) { value = reader.ReadSingle(); }
// The Read and Write overloads share names so the key templates pick the right one for the key's
// value type.
void Write(TJWLWriter& writer, float value) { writer.WriteSingle(value); }

void Read(TJWLReader& reader, TVector3f& value) { value = ReadVector3f(reader); }
void Write(TJWLWriter& writer, const TVector3f& value) { WriteVector3f(writer, value); }

void Read(TJWLReader& reader, TColor4f& value) { value = ReadColor4f(reader); }
void Write(TJWLWriter& writer, const TColor4f& value) { WriteColor4f(writer, value); }

// A range is stored as two singles, Min then Max.
void Read(TJWLReader& reader, TJWLParticleParameter1f& range) {
  range.Min = reader.ReadSingle();
  range.Max = reader.ReadSingle();
}
void Write(TJWLWriter& writer, const TJWLParticleParameter1f& range) {
  writer.WriteSingle(range.Min);
  writer.WriteSingle(range.Max);
}

// [SECTION] Graphs: name, interpolation, the range of float and vector graphs, then the keys.

template <typename T>
void ReadKeys(TJWLReader& reader, TJWLGraph<T>& graph) {
  // Each key takes at least a 4-byte time plus the value's in-memory size, which is the per-item
  // size handed to ReadCount.
  const size_t count = reader.ReadCount(4 + sizeof(T), "graph key");
  // Keys are made first and filled in place; a throw part way leaves this graph half filled, but
  // loading always reads into a temporary effect.
  graph.Keys.assign(count, {});
  for (auto& key : graph.Keys) {
    key.Time = reader.ReadSingle();
    Read(reader, key.Value);
  }
}

template <typename T>
void WriteKeys(TJWLWriter& writer, const TJWLGraph<T>& graph) {
  // A count, then time and value pairs in their stored order; nothing is sorted.
  writer.WriteCount(graph.Keys.size());
  for (const auto& key : graph.Keys) {
    writer.WriteSingle(key.Time);
    Write(writer, key.Value);
  }
}

// An abbreviated template so one header reader serves both the colour graph and the ranged graphs;
// an interpolation past ipStep is refused.
void ReadHeader(TJWLReader& reader, auto& graph) {
  graph.Name = reader.ReadString();
  graph.Interpolation = ReadEnum<TJWLPathInterpolation>(reader, ipStep);
}

void WriteHeader(TJWLWriter& writer, const auto& graph) {
  writer.WriteString(graph.Name);
  writer.WriteByte(graph.Interpolation);
}

// The colour graph has no range, so its keys follow the header directly.
void ReadGraph(TJWLReader& reader, TJWLGraphCf& graph) {
  ReadHeader(reader, graph);
  ReadKeys(reader, graph);
}

void WriteGraph(TJWLWriter& writer, const TJWLGraphCf& graph) {
  WriteHeader(writer, graph);
  WriteKeys(writer, graph);
}

// For ranged graphs the two range floats sit between the header and the keys, matching WriteGraph
// below.
template <typename T>
void ReadGraph(TJWLReader& reader, TJWLRangedGraph<T>& graph) {
  ReadHeader(reader, graph);
  graph.MinValue = reader.ReadSingle();
  graph.MaxValue = reader.ReadSingle();
  ReadKeys(reader, graph);
}

template <typename T>
void WriteGraph(TJWLWriter& writer, const TJWLRangedGraph<T>& graph) {
  WriteHeader(writer, graph);
  writer.WriteSingle(graph.MinValue);
  writer.WriteSingle(graph.MaxValue);
  WriteKeys(writer, graph);
}

// [SECTION] The effect, in file order

void ReadAffectors(TJWLReader& reader, TJWLParticleEffect& effect, const TJWLParticleAffectorFactory& factory) {
  // Each affector starts with its class name, so a stream string is the least one can take.
  const size_t count = reader.ReadCount(kMinStringSize, "particle affector");
  for (size_t i = 0; i < count; ++i) {
    const std::string className = reader.ReadString();
    // With no factory every named affector is unknown, so any file that lists one is refused.
    std::unique_ptr<TJWLParticleAffector> affector = factory ? factory(className) : nullptr;
    // Its data has no length of its own, so an unknown affector cannot be stepped over.
    if (!affector) throw EJWLError("Unknown particle affector class: " + className);
    // The affector reads its own data; what it reads must match exactly what its SaveToStream
    // writes, or every later field is misread.
    affector->LoadFromStream(reader);
    effect.Affectors.push_back(std::move(affector));
  }
}

// Fields carry no tags, so this order must mirror SaveToStream field for field.
void ReadEffect(TJWLReader& reader, TJWLParticleEffect& effect, const TJWLParticleAffectorFactory& factory) {
  reader.ExpectIdent(kIdent, kNotAnEffect);
  // Only the current version is accepted; there is no conversion from other versions.
  if (reader.ReadInteger() != TJWLParticleEffect::Version) throw EJWLError("Particle effect version missmatch.");
  effect.Name = reader.ReadString();
  effect.ParentName = reader.ReadString();
  effect.Quota = reader.ReadInteger();
  // The quota sizes each system's particle array, so a negative value or one above 65536 (for
  // example 70000) rejects the file.
  if (effect.Quota < 0 || effect.Quota > TJWLParticleEffect::MaxQuota) throw EJWLError(kNotAnEffect);
  effect.Duration = reader.ReadSingle();
  effect.ActivationDelay = reader.ReadSingle();
  effect.LinkToSystem = reader.ReadBoolean();
  effect.IdleWhileParentActive = reader.ReadBoolean();
  effect.InitalUpdateCount = reader.ReadInteger();
  effect.InitalUpdateInterval = reader.ReadSingle();
  ReadAffectors(reader, effect, factory);

  // Graph order on disk is Color, Alpha, Velocity, Scale, Spin, EmissionCount, the same order
  // WriteGraph uses.
  TJWLParticleGraphs& graphs = effect.Graphs;
  ReadGraph(reader, graphs.Color);
  ReadGraph(reader, graphs.Alpha);
  ReadGraph(reader, graphs.Velocity);
  ReadGraph(reader, graphs.Scale);
  ReadGraph(reader, graphs.Spin);
  ReadGraph(reader, graphs.EmissionCount);

  // Each enumeration is bounded by its own last-member constant.
  effect.EmissionMode = ReadEnum<TJWLEmissionMode>(reader, JWLPAR_LAST_EMISSION_MODE);
  effect.EmissionDelay = reader.ReadSingle();
  effect.EmissionCount = reader.ReadInteger();
  // Repeats is a 16-bit word on disk, matching the field's type.
  effect.EmissionRepeats = reader.ReadWord();
  // A count of emission points, then that many vectors.
  effect.EmissionPoints.assign(reader.ReadCount(kVectorSize, "emission point"), {});
  for (TVector3f& point : effect.EmissionPoints) Read(reader, point);
  effect.EmissionPointsInOrder = reader.ReadBoolean();
  Read(reader, effect.Life);
  effect.TextureName = reader.ReadString();

  effect.Shape = ReadEnum<TJWLParticleShape>(reader, JWLPAR_LAST_SHAPE);
  effect.Blending = ReadEnum<TJWLParticleBlending>(reader, JWLPAR_LAST_BLENDING);
  effect.PatternSize = ReadEnum<TJWLParticlePatternSize>(reader, JWLPAR_LAST_PATTERN_SIZE);
  // The pattern range is two words with no check against the texture.
  effect.PatternIndex.Min = reader.ReadWord();
  effect.PatternIndex.Max = reader.ReadWord();
  Read(reader, effect.Color.Min);
  Read(reader, effect.Color.Max);
  effect.ColorAsGrayscale = reader.ReadBoolean();

  Read(reader, effect.Size);
  Read(reader, effect.Growth);
  Read(reader, effect.Direction);
  Read(reader, effect.Spread);
  Read(reader, effect.Velocity);
  Read(reader, effect.Spin);
  Read(reader, effect.Acceleration);
}

}  // namespace

// The whole file is read into memory and parsed from a reader over those bytes.
void TJWLParticleEffect::LoadFromFile(const std::string& fileName, const TJWLParticleAffectorFactory& affectors) {
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  LoadFromStream(reader, affectors);
}

void TJWLParticleEffect::LoadFromStream(TJWLReader& reader, const TJWLParticleAffectorFactory& affectors) {
  // Reading into a fresh effect means a throw anywhere leaves this effect untouched; the graphs
  // are sampled before the fields are taken over.
  TJWLParticleEffect loaded;
  ReadEffect(reader, loaded, affectors);
  loaded.Initialize();
  // Texture, GlobalAlpha and the handlers of this effect survive the load.
  TakeStoredFields(std::move(loaded));
}

// The effect is built in memory first and written out in one call.
void TJWLParticleEffect::SaveToFile(const std::string& fileName) const {
  TJWLWriter writer;
  SaveToStream(writer);
  JWLSaveFile(fileName, writer.Bytes());
}

// Keep this in step with ReadEffect: the same fields in the same order.
void TJWLParticleEffect::SaveToStream(TJWLWriter& writer) const {
  writer.WriteIdent(kIdent);
  writer.WriteInteger(Version);
  writer.WriteString(Name);
  writer.WriteString(ParentName);
  writer.WriteInteger(Quota);
  writer.WriteSingle(Duration);
  writer.WriteSingle(ActivationDelay);
  writer.WriteBoolean(LinkToSystem);
  writer.WriteBoolean(IdleWhileParentActive);
  writer.WriteInteger(InitalUpdateCount);
  writer.WriteSingle(InitalUpdateInterval);
  // Each affector is its class name followed by its own data, with no length prefix.
  writer.WriteCount(Affectors.size());
  for (const auto& affector : Affectors) {
    writer.WriteString(affector->ClassName());
    affector->SaveToStream(writer);
  }

  WriteGraph(writer, Graphs.Color);
  WriteGraph(writer, Graphs.Alpha);
  WriteGraph(writer, Graphs.Velocity);
  WriteGraph(writer, Graphs.Scale);
  WriteGraph(writer, Graphs.Spin);
  WriteGraph(writer, Graphs.EmissionCount);

  // Enumerations go out as one byte each, which ReadEnum bounds on the way back.
  writer.WriteByte(EmissionMode);
  writer.WriteSingle(EmissionDelay);
  writer.WriteInteger(EmissionCount);
  writer.WriteWord(EmissionRepeats);
  writer.WriteCount(EmissionPoints.size());
  for (const TVector3f& point : EmissionPoints) Write(writer, point);
  writer.WriteBoolean(EmissionPointsInOrder);
  Write(writer, Life);
  writer.WriteString(TextureName);

  // Shape, blending and pattern size, in that order, each one byte.
  writer.WriteByte(Shape);
  writer.WriteByte(Blending);
  writer.WriteByte(PatternSize);
  writer.WriteWord(PatternIndex.Min);
  writer.WriteWord(PatternIndex.Max);
  Write(writer, Color.Min);
  Write(writer, Color.Max);
  writer.WriteBoolean(ColorAsGrayscale);

  Write(writer, Size);
  Write(writer, Growth);
  Write(writer, Direction);
  Write(writer, Spread);
  Write(writer, Velocity);
  Write(writer, Spin);
  Write(writer, Acceleration);
}
