// The ".jwlpar" format: every field written and read back, the byte layout, and malformed files refused
// with the right message and without harm.
#include "engine/graphics/jwlParticleEffect.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An affector that carries one number, to see affectors saved by class name and rebuilt by a factory.
class TPushAffector : public TJWLParticleAffector {
 public:
  // The default strength of zero lets MakeAffector build a blank affector whose value
  // LoadFromStream then fills in.
  explicit TPushAffector(float strength = 0) : Strength(strength) {}
  std::string ClassName() const override { return "TPushAffector"; }
  // Load and save are symmetric, so this affector's payload in the file is exactly one
  // single-precision float.
  void LoadFromStream(TJWLReader& reader) override { Strength = reader.ReadSingle(); }
  void SaveToStream(TJWLWriter& writer) const override { writer.WriteSingle(Strength); }
  void Apply(TJWLParticleSystem&, float) override {}
  float Strength;
};

// The factory handed to the loader maps a saved class name to a new affector; any other name gives
// nullptr.
std::unique_ptr<TJWLParticleAffector> MakeAffector(std::string_view className) {
  if (className == "TPushAffector") return std::make_unique<TPushAffector>();
  return nullptr;
}

// Every stored field away from its default, so a field dropped or swapped on the way shows.
TJWLParticleEffect Unusual() {
  TJWLParticleEffect e;
  e.Name = "Fagulha ëñ";
  e.ParentName = "parent";
  e.Quota = 77;
  e.Duration = 2.5f;
  e.ActivationDelay = 0.75f;
  e.LinkToSystem = true;
  e.IdleWhileParentActive = true;
  e.InitalUpdateCount = 3;
  e.InitalUpdateInterval = 0.125f;
  e.Affectors.push_back(std::make_unique<TPushAffector>(4.5f));
  e.Graphs.Color.Name = "c";
  e.Graphs.Color.Interpolation = ipCubic;
  e.Graphs.Color.Keys = {{0, {0.1f, 0.2f, 0.3f, 0.4f}}, {0.5f, {0.5f, 0.6f, 0.7f, 0.8f}}};
  e.Graphs.Alpha.Name = "a";
  e.Graphs.Alpha.Interpolation = ipStep;
  e.Graphs.Alpha.MinValue = -1;
  e.Graphs.Alpha.MaxValue = 2;
  e.Graphs.Alpha.Keys = {{0, 0.3f}, {0.4f, 0.9f}, {1, 0.1f}};
  e.Graphs.Velocity.Name = "v";
  e.Graphs.Velocity.MinValue = -3;
  e.Graphs.Velocity.MaxValue = 3;
  e.Graphs.Velocity.Keys = {{0, {1, 2, 3}}, {1, {-1, -2, -3}}};
  // Scale and Spin keep their default names, which the layout test expects to read back as "Scale"
  // and "Spin".
  e.Graphs.Scale.Keys = {{0.25f, 7}};
  e.Graphs.Scale.MaxValue = 9;
  // An empty key list checks that a graph with zero keys survives the trip as well.
  e.Graphs.Spin.Keys = {};
  e.Graphs.EmissionCount.Name = "n";
  e.Graphs.EmissionCount.Keys = {{0, 0.5f}, {1, 0.25f}};
  // Resampling here makes AlphaSamples and ColorSamples match these keys, so the sample comparison
  // in ExpectSameEffect tests the loader's own sampling.
  e.Graphs.Initialize();
  e.EmissionMode = emDistance;
  e.EmissionDelay = 12.5f;
  e.EmissionCount = 9;
  // 65535 is the largest value that fits in the two-byte word the layout stores this field in, so
  // it shows nothing is cut or sign-extended.
  e.EmissionRepeats = 65535;
  // The second point's X of -4 is the value the layout test picks out after skipping the first
  // point's 12 bytes.
  e.EmissionPoints = {{1, 2, 3}, {-4, 5.5f, 0}};
  e.EmissionPointsInOrder = true;
  e.Life = {0.5f, 1.5f};
  e.TextureName = "particles.png";
  e.Shape = psAlignZRotated;
  e.Blending = bmAlpha;
  e.PatternSize = ps8x8;
  e.PatternIndex = {3, 11};
  e.Color = {{0.1f, 0.2f, 0.3f, 0.4f}, {0.9f, 0.8f, 0.7f, 0.6f}};
  e.ColorAsGrayscale = true;
  e.Size = {4, 8};
  e.Growth = {-1, 2};
  e.Direction = {0.5f, -0.5f, 1};
  e.Spread = {10, 20};
  e.Velocity = {30, 40};
  e.Spin = {-90, 90};
  e.Acceleration = {0, 98, -1};
  return e;
}

// These overloads let ExpectSameGraph call ExpectSame on a key value of any graph type: vector,
// colour or float.
void ExpectSame(const TVector3f& a, const TVector3f& b, const char* what) {
  EXPECT_EQ(a.X, b.X) << what;
  EXPECT_EQ(a.Y, b.Y) << what;
  EXPECT_EQ(a.Z, b.Z) << what;
}

void ExpectSame(const TColor4f& a, const TColor4f& b, const char* what) {
  EXPECT_TRUE(SameColor(a, b)) << what;
}


void ExpectSame(float a, float b, const char* what) { EXPECT_EQ(a, b) << what; }

// Compares only the Min and Max bounds of a one-float range parameter.
void ExpectSame(const TJWLParticleParameter1f& a, const TJWLParticleParameter1f& b, const char* what) {
  EXPECT_EQ(a.Min, b.Min) << what;
  EXPECT_EQ(a.Max, b.Max) << what;
}

template <typename T>
void ExpectSameGraph(const TJWLGraph<T>& a, const TJWLGraph<T>& b, const char* what) {
  EXPECT_EQ(a.Name, b.Name) << what;
  EXPECT_EQ(a.Interpolation, b.Interpolation) << what;
  // ASSERT returns from this helper only, which keeps the loop from indexing past the shorter key
  // list when the counts differ.
  ASSERT_EQ(a.Keys.size(), b.Keys.size()) << what;
  for (size_t i = 0; i < a.Keys.size(); ++i) {
    EXPECT_EQ(a.Keys[i].Time, b.Keys[i].Time) << what;
    ExpectSame(a.Keys[i].Value, b.Keys[i].Value, what);
  }
}

template <typename T>
void ExpectSameGraph(const TJWLRangedGraph<T>& a, const TJWLRangedGraph<T>& b, const char* what) {
  // The casts send the call to the plain-graph overload; passing the ranged graphs directly would
  // pick this overload again and recurse.
  ExpectSameGraph(static_cast<const TJWLGraph<T>&>(a), static_cast<const TJWLGraph<T>&>(b), what);
  EXPECT_EQ(a.MinValue, b.MinValue) << what;
  EXPECT_EQ(a.MaxValue, b.MaxValue) << what;
}

void ExpectSameEffect(const TJWLParticleEffect& a, const TJWLParticleEffect& b) {
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.ParentName, b.ParentName);
  EXPECT_EQ(a.Quota, b.Quota);
  EXPECT_EQ(a.Duration, b.Duration);
  EXPECT_EQ(a.ActivationDelay, b.ActivationDelay);
  EXPECT_EQ(a.LinkToSystem, b.LinkToSystem);
  EXPECT_EQ(a.IdleWhileParentActive, b.IdleWhileParentActive);
  EXPECT_EQ(a.InitalUpdateCount, b.InitalUpdateCount);
  EXPECT_EQ(a.InitalUpdateInterval, b.InitalUpdateInterval);
  // Stops before the loop indexes affectors that one side lacks.
  ASSERT_EQ(a.Affectors.size(), b.Affectors.size());
  for (size_t i = 0; i < a.Affectors.size(); ++i) {
    EXPECT_EQ(a.Affectors[i]->ClassName(), b.Affectors[i]->ClassName());
    // A reference dynamic_cast throws std::bad_cast for any other affector type; only
    // TPushAffector is ever saved in these tests.
    EXPECT_EQ(dynamic_cast<TPushAffector&>(*a.Affectors[i]).Strength,
              dynamic_cast<TPushAffector&>(*b.Affectors[i]).Strength);
  }
  ExpectSameGraph(a.Graphs.Color, b.Graphs.Color, "colour graph");
  ExpectSameGraph(a.Graphs.Alpha, b.Graphs.Alpha, "alpha graph");
  ExpectSameGraph(a.Graphs.Velocity, b.Graphs.Velocity, "velocity graph");
  ExpectSameGraph(a.Graphs.Scale, b.Graphs.Scale, "scale graph");
  ExpectSameGraph(a.Graphs.Spin, b.Graphs.Spin, "spin graph");
  ExpectSameGraph(a.Graphs.EmissionCount, b.Graphs.EmissionCount, "emission count graph");
  // The samples are derived from the keys rather than saved, so equality here means the loader
  // resampled the graphs itself.
  for (int k = 0; k < TJWLParticleGraphs::Count; ++k) {
    EXPECT_EQ(a.Graphs.AlphaSamples[k], b.Graphs.AlphaSamples[k]) << "alpha sample " << k;
    ExpectSame(a.Graphs.ColorSamples[k], b.Graphs.ColorSamples[k], "colour sample");
  }
  EXPECT_EQ(a.EmissionMode, b.EmissionMode);
  EXPECT_EQ(a.EmissionDelay, b.EmissionDelay);
  EXPECT_EQ(a.EmissionCount, b.EmissionCount);
  EXPECT_EQ(a.EmissionRepeats, b.EmissionRepeats);
  ASSERT_EQ(a.EmissionPoints.size(), b.EmissionPoints.size());
  for (size_t i = 0; i < a.EmissionPoints.size(); ++i) ExpectSame(a.EmissionPoints[i], b.EmissionPoints[i], "point");
  EXPECT_EQ(a.EmissionPointsInOrder, b.EmissionPointsInOrder);
  ExpectSame(a.Life, b.Life, "life");
  EXPECT_EQ(a.TextureName, b.TextureName);
  EXPECT_EQ(a.Shape, b.Shape);
  EXPECT_EQ(a.Blending, b.Blending);
  EXPECT_EQ(a.PatternSize, b.PatternSize);
  EXPECT_EQ(a.PatternIndex.Min, b.PatternIndex.Min);
  EXPECT_EQ(a.PatternIndex.Max, b.PatternIndex.Max);
  ExpectSame(a.Color.Min, b.Color.Min, "colour min");
  ExpectSame(a.Color.Max, b.Color.Max, "colour max");
  EXPECT_EQ(a.ColorAsGrayscale, b.ColorAsGrayscale);
  ExpectSame(a.Size, b.Size, "size");
  ExpectSame(a.Growth, b.Growth, "growth");
  ExpectSame(a.Direction, b.Direction, "direction");
  ExpectSame(a.Spread, b.Spread, "spread");
  ExpectSame(a.Velocity, b.Velocity, "velocity");
  ExpectSame(a.Spin, b.Spin, "spin");
  ExpectSame(a.Acceleration, b.Acceleration, "acceleration");
}

// Serialises into memory so tests can inspect or patch the bytes without touching the disk.
std::vector<uint8_t> Save(const TJWLParticleEffect& effect) {
  TJWLWriter writer;
  effect.SaveToStream(writer);
  return writer.TakeBytes();
}

// The message a load of these bytes fails with, or "" when it loads.
std::string LoadError(const std::vector<uint8_t>& bytes, TJWLParticleEffect& effect,
                      const TJWLParticleAffectorFactory& factory = MakeAffector) {
  // A reader over the given bytes. Only EJWLError is caught, so any other exception escapes and
  // fails the calling test.
  TJWLReader reader(bytes);
  try {
    effect.LoadFromStream(reader, factory);
  } catch (const EJWLError& error) {
    return error.what();
  }
  return "";
}

TEST(ParticleFile, EveryFieldSurvivesAFileRoundTrip) {
  TTempDir dir;
  const TJWLParticleEffect original = Unusual();
  // Goes through a real file on disk, unlike the in-memory Save used by the other tests.
  original.SaveToFile(dir.Path("spark.jwlpar"));
  TJWLParticleEffect loaded;
  loaded.LoadFromFile(dir.Path("spark.jwlpar"), MakeAffector);
  ExpectSameEffect(original, loaded);
  // The defaults survive too, with no affectors and no factory.
  const TJWLParticleEffect defaults;
  // Loading defaults over an effect that starts as Unusual means any field the loader leaves
  // untouched would still differ and be caught.
  TJWLParticleEffect again = Unusual();
  again.Affectors.clear();
  // An empty factory is enough, because the defaults carry no affector names to resolve.
  ASSERT_EQ(LoadError(Save(defaults), again, {}), "");
  ExpectSameEffect(defaults, again);
}

TEST(ParticleFile, FieldsLieWhereTheLayoutPutsThem) {
  TJWLParticleEffect effect = Unusual();
  effect.Affectors.clear();
  // A one-letter name and an empty parent name keep the two leading strings easy to check.
  effect.Name = "n";
  effect.ParentName = "";
  const std::vector<uint8_t> bytes = Save(effect);
  TJWLReader r(bytes);
  // The file opens with the six-byte ident, then a four-byte version that must be 5.
  ASSERT_TRUE(r.CheckIdent("JWLPAR"));
  EXPECT_EQ(r.ReadInteger(), 5);
  EXPECT_EQ(r.ReadString(), "n");
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadInteger(), 77);
  EXPECT_EQ(r.ReadSingle(), 2.5f);
  EXPECT_EQ(r.ReadSingle(), 0.75f);
  // The two booleans take one byte each.
  EXPECT_EQ(r.ReadByte(), 1);
  EXPECT_EQ(r.ReadByte(), 1);
  EXPECT_EQ(r.ReadInteger(), 3);
  EXPECT_EQ(r.ReadSingle(), 0.125f);
  EXPECT_EQ(r.ReadInteger(), 0);  // affectors
  // Colour graph: name, interpolation, no range, keys of 20 bytes.
  EXPECT_EQ(r.ReadString(), "c");
  EXPECT_EQ(r.ReadByte(), ipCubic);
  EXPECT_EQ(r.ReadInteger(), 2);
  // Each colour key is 20 bytes: the time plus four colour floats, five floats of 4 bytes.
  r.Skip(2 * 20);
  // Alpha graph: with its range, keys of 8 bytes.
  EXPECT_EQ(r.ReadString(), "a");
  EXPECT_EQ(r.ReadByte(), ipStep);
  // Unlike the colour graph, the alpha graph stores MinValue and MaxValue between its
  // interpolation byte and its key count.
  EXPECT_EQ(r.ReadSingle(), -1);
  EXPECT_EQ(r.ReadSingle(), 2);
  EXPECT_EQ(r.ReadInteger(), 3);
  // Skips key 0 (8 bytes: time and value) so the next two reads land on key 1, time 0.4 and value
  // 0.9.
  r.Skip(8);
  EXPECT_EQ(r.ReadSingle(), 0.4f);
  EXPECT_EQ(r.ReadSingle(), 0.9f);
  r.Skip(8);
  // Velocity before scale, keys of 16 bytes.
  EXPECT_EQ(r.ReadString(), "v");
  // Skips the interpolation byte and the two range floats.
  r.Skip(1 + 8);
  EXPECT_EQ(r.ReadInteger(), 2);
  // Each velocity key is 16 bytes: the time plus three components.
  r.Skip(2 * 16);
  // Scale, Spin and EmissionCount are one-float ranged graphs with 8-byte keys. Each count is read
  // and then skipped, so Spin's zero keys skip nothing.
  for (const char* name : {"Scale", "Spin", "n"}) {
    EXPECT_EQ(r.ReadString(), name);
    r.Skip(1 + 8);
    r.Skip(r.ReadInteger() * 8);
  }
  EXPECT_EQ(r.ReadByte(), emDistance);
  EXPECT_EQ(r.ReadSingle(), 12.5f);
  EXPECT_EQ(r.ReadInteger(), 9);
  // EmissionRepeats is a two-byte word, unlike the other counts.
  EXPECT_EQ(r.ReadWord(), 65535);
  EXPECT_EQ(r.ReadInteger(), 2);
  // Skips point 0 (three floats, 12 bytes). The next read is point 1's X, and the following 8
  // bytes skip its Y and Z.
  r.Skip(12);
  EXPECT_EQ(r.ReadSingle(), -4);
  r.Skip(8);
  EXPECT_EQ(r.ReadByte(), 1);
  EXPECT_EQ(r.ReadSingle(), 0.5f);
  EXPECT_EQ(r.ReadSingle(), 1.5f);
  EXPECT_EQ(r.ReadString(), "particles.png");
  EXPECT_EQ(r.ReadByte(), psAlignZRotated);
  EXPECT_EQ(r.ReadByte(), bmAlpha);
  EXPECT_EQ(r.ReadByte(), ps8x8);
  // Both PatternIndex bounds are words.
  EXPECT_EQ(r.ReadWord(), 3);
  EXPECT_EQ(r.ReadWord(), 11);
  EXPECT_EQ(r.ReadSingle(), 0.1f);  // colour min red
  // Skips the other seven of the eight colour floats: min green, blue and alpha, then the four max
  // channels.
  r.Skip(7 * 4);
  EXPECT_EQ(r.ReadByte(), 1);
  // Size, growth, direction, spread, velocity, spin, acceleration: 64 bytes, the last field last.
  EXPECT_EQ(r.ReadSingle(), 4);
  // The last seven ranges hold 16 floats (2+2+3+2+2+2+3), 64 bytes. After size min has been read,
  // 60 remain.
  ASSERT_EQ(r.Remaining(), 60u);
  // 48 bytes are 12 floats: size max, growth 2, direction 3, spread 2, velocity 2 and spin 2. The
  // reader then stands on the acceleration.
  r.Skip(48);
  EXPECT_EQ(r.ReadSingle(), 0);
  EXPECT_EQ(r.ReadSingle(), 98);
  EXPECT_EQ(r.ReadSingle(), -1);
  EXPECT_TRUE(r.AtEnd());
}

// Puts a value at an offset of a copy of the bytes.
template <typename T>
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t offset, T value) {
  // The vector is taken by value, so every case patches its own copy and `good` stays intact.
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

TEST(ParticleFile, MalformedFilesAreRefusedWithTheirMessage) {
  TJWLParticleEffect plain;
  plain.Name = "";
  plain.ParentName = "";
  const std::vector<uint8_t> good = Save(plain);
  // Offsets in an effect with empty names: ident 6, version 4, two empty strings of 9 bytes.
  constexpr size_t kVersion = 6, kQuota = 6 + 4 + 18, kAffectors = kQuota + 12 + 2 + 8;
  // The four-byte affector count puts the colour graph at 54.
  constexpr size_t kColorGraph = kAffectors + 4;
  // The name's 9 header bytes plus 10 bytes of text place the interpolation byte at 73.
  const size_t kColorInterpolation = kColorGraph + 9 + 10;  // "Color" in UTF-16
  // Counted back from the end: the 64 bytes of the last seven ranges, 33 for eight colour floats
  // and the grayscale byte, then 7 for shape, blending, pattern size and the two PatternIndex
  // words.
  const size_t kShape = good.size() - 64 - 33 - 7;

  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    std::string Message;
  };
  std::vector<uint8_t> wrongIdent = good;
  // Changes only the first ident byte.
  wrongIdent[0] = 'X';
  const TCase cases[] = {
      {"wrong ident", wrongIdent, "Not a valid Jewel particle effect."},
      {"too short for an ident", {'J', 'W'}, "Not a valid Jewel particle effect."},
      {"wrong version", Patched(good, kVersion, int32_t{4}), "Particle effect version missmatch."},
      {"negative quota", Patched(good, kQuota, int32_t{-1}), "Not a valid Jewel particle effect."},
      {"huge quota", Patched(good, kQuota, int32_t{1 << 30}), "Not a valid Jewel particle effect."},
      {"unknown interpolation", Patched(good, kColorInterpolation, uint8_t{3}), "Not a valid Jewel particle effect."},
      {"unknown shape", Patched(good, kShape, uint8_t{11}), "Not a valid Jewel particle effect."},
      {"unknown blending", Patched(good, kShape + 1, uint8_t{4}), "Not a valid Jewel particle effect."},
      {"unknown pattern size", Patched(good, kShape + 2, uint8_t{4}), "Not a valid Jewel particle effect."},
  };
  for (const TCase& c : cases) {
    // A fresh effect for each case, so one case's partial load cannot affect the next.
    TJWLParticleEffect effect;
    EXPECT_EQ(LoadError(c.Bytes, effect), c.Message) << c.Name;
  }
}

TEST(ParticleFile, CountsBeyondTheBytesAndUnknownAffectorsFailBeforeAllocating) {
  TJWLParticleEffect plain;
  plain.Name = "";
  plain.ParentName = "";
  const std::vector<uint8_t> good = Save(plain);
  // The same offset, 50, as in the previous test.
  constexpr size_t kAffectors = 6 + 4 + 18 + 12 + 2 + 8;
  // 50 + 4 + 19 + 1 = 74. The colour graph has no range, so its key count follows the
  // interpolation byte directly.
  constexpr size_t kColorKeys = kAffectors + 4 + 9 + 10 + 1;
  TJWLParticleEffect effect;
  EXPECT_NE(LoadError(Patched(good, kAffectors, int32_t{0x7FFFFFFF}), effect), "");
  EXPECT_NE(LoadError(Patched(good, kAffectors, int32_t{-5}), effect), "");
  // 0x10000000 keys of 20 bytes each would need far more bytes than the file has.
  EXPECT_NE(LoadError(Patched(good, kColorKeys, int32_t{0x10000000}), effect), "");

  // A named affector the factory does not know cannot be stepped over.
  TJWLParticleEffect withAffector;
  withAffector.Affectors.push_back(std::make_unique<TPushAffector>(1));
  const std::vector<uint8_t> bytes = Save(withAffector);
  // The empty factory cannot build the saved affector, and the message names the class.
  EXPECT_EQ(LoadError(bytes, effect, {}), "Unknown particle affector class: TPushAffector");
  EXPECT_EQ(LoadError(bytes, effect, MakeAffector), "");
  // The same effect took the earlier failed loads, yet it ends with exactly one affector from this
  // successful load.
  EXPECT_EQ(effect.Affectors.size(), 1u);
}

TEST(ParticleFile, EveryTruncationFailsAndLeavesTheEffectAsItWas) {
  const std::vector<uint8_t> bytes = Save(Unusual());
  TJWLParticleEffect effect;
  effect.Name = "kept";
  effect.Quota = 12;
  // Every proper prefix from 0 bytes up to one byte short is tried. ASSERT stops at the first
  // prefix that loads.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_NE(LoadError(prefix, effect), "") << "a file cut at " << length << " bytes loaded";
  }
  EXPECT_EQ(effect.Name, "kept");
  EXPECT_EQ(effect.Quota, 12);
  // The default alpha graph has 2 keys and Unusual's has 3, so a load that had written part of the
  // graphs before failing would show here.
  EXPECT_EQ(effect.Graphs.Alpha.Keys.size(), 2u);
}

TEST(ParticleFile, LoadingKeepsTheRuntimeFieldsAndSamplesTheGraphs) {
  TJWLParticleEffect source;
  // Graphs.Initialize is not called, so the saved effect carries no fresh samples.
  source.Graphs.Alpha.Keys = {{0, 0.25f}};  // saved unsampled: the loader must sample
  const std::vector<uint8_t> bytes = Save(source);
  TJWLParticleEffect effect;
  // GlobalAlpha and OnSystemCreated are not part of the file, and the load must leave them alone.
  effect.GlobalAlpha = 0.5f;
  int created = 0;
  effect.OnSystemCreated = [&](TJWLParticleSystem&) { ++created; };
  ASSERT_EQ(LoadError(bytes, effect), "");
  // A single key gives the same value at every sample, so sample 20 must be 0.25.
  EXPECT_FLOAT_EQ(effect.Graphs.AlphaSamples[20], 0.25f);
  EXPECT_EQ(effect.GlobalAlpha, 0.5f);
  EXPECT_TRUE(static_cast<bool>(effect.OnSystemCreated));
  // LoadDefaults resets the stored fields, such as the name, but still keeps GlobalAlpha.
  effect.LoadDefaults();
  EXPECT_EQ(effect.Name, "Effect");
  EXPECT_EQ(effect.GlobalAlpha, 0.5f);
}

TEST(ParticleFile, AMissingFileFails) {
  TTempDir dir;
  TJWLParticleEffect effect;
  // Called without a factory; the missing file must surface as EJWLError.
  EXPECT_THROW(effect.LoadFromFile(dir.Path("none.jwlpar")), EJWLError);
}

}  // namespace
