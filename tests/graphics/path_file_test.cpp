// The "JWLPATH" stream: written and read back field by field, the older key layout, and malformed input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/jwlPath.h"
#include "engine/graphics/jwlStream.h"

namespace {

// Covers a looped cubic path, a name outside ASCII, an empty pattern name, and very large and very
// small coordinates, so the round trip checks each kind of field.
TJWLPath SamplePath() {
  TJWLPath path;
  path.Name = "Caminho Ágil";
  path.Looped = true;
  path.Interpolation = ipCubic;
  path.Items.Add(0.25f, TVector3f{1, 2, 3}, TColor4f{0.1f, 0.2f, 0.3f, 0.4f}, TVector3f{10, 20, 30}, "token1");
  path.Items.Add(1.5f, TVector3f{-4, 5.5f, 0}, TColor4f{1, 1, 1, 0}, TVector3f{0, 0, -90}, "");
  path.Items.Add(0, TVector3f{1e6f, -1e-6f, 7}, clrRed, Vector3f_Zero, "glow_ÿ");
  return path;
}

std::vector<uint8_t> Save(const TJWLPath& path) {
  TJWLWriter writer;
  path.SaveToStream(writer);
  return writer.TakeBytes();
}

// Gives the message of the EJWLError that a fresh load throws, or "no error" when the load
// completes; other exception types are not caught here.
std::string ErrorOf(const std::vector<uint8_t>& bytes) {
  try {
    TJWLReader reader(bytes);
    TJWLPath path;
    path.LoadFromStream(reader);
  } catch (const EJWLError& e) {
    return e.what();
  }
  return "no error";
}

// Compared exactly, with no tolerance, since singles written and read back must return unchanged.
void ExpectSameVector(const TVector3f& a, const TVector3f& b) {
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
  EXPECT_EQ(a.Z, b.Z);
}

}  // namespace

TEST(PathFile, WrittenAndReadBackEqualFieldByField) {
  const TJWLPath original = SamplePath();
  const std::vector<uint8_t> bytes = Save(original);
  TJWLReader reader(bytes);
  TJWLPath loaded;
  loaded.LoadFromStream(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(loaded.Name, original.Name);
  EXPECT_EQ(loaded.Looped, original.Looped);
  EXPECT_EQ(loaded.Interpolation, original.Interpolation);
  ASSERT_EQ(loaded.Items.Count(), original.Items.Count());
  for (int i = 0; i < original.Items.Count(); ++i) {
    SCOPED_TRACE(i);
    const TJWLPathKey& a = original.Items.Items(i);
    const TJWLPathKey& b = loaded.Items.Items(i);
    EXPECT_EQ(a.Time, b.Time);
    ExpectSameVector(a.Position, b.Position);
    ExpectSameVector(a.Rotation, b.Rotation);
    EXPECT_TRUE(SameColor(a.Color, b.Color));
    EXPECT_EQ(a.PatternName, b.PatternName);
  }
  // Saving what was loaded gives the same bytes.
  EXPECT_EQ(Save(loaded), bytes);
}

TEST(PathFile, HeaderAndKeyLayoutAreAsStored) {
  TJWLPath path;
  path.Name = "p";
  path.Items.Add(2, 1, 0, 0);
  const std::vector<uint8_t> bytes = Save(path);
  TJWLReader reader(bytes);
  // Layout: ident, version 7, name, Looped (false by default), interpolation byte (ipLinear by
  // default) and key count, then for each key its time and the x of its position.
  ASSERT_TRUE(reader.CheckIdent("JWLPATH"));
  EXPECT_EQ(reader.ReadInteger(), 7);
  EXPECT_EQ(reader.ReadString(), "p");
  EXPECT_FALSE(reader.ReadBoolean());
  EXPECT_EQ(reader.ReadByte(), ipLinear);
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadSingle(), 2.0f);
  EXPECT_EQ(reader.ReadSingle(), 1.0f);
  // These are position y and z, three rotation values and four colour values, making 11 singles
  // per key with the time and x.
  reader.Skip(9 * 4);
  // Pattern names are written one byte per character.
  ASSERT_TRUE(reader.CheckIdent("JWLSTR"));
  EXPECT_EQ(reader.ReadByte(), 1);
  // A string header is its 6-byte ident, one byte and a 16-bit length, 9 bytes before the
  // characters; the malformed-stream offsets below count it.
  EXPECT_EQ(reader.ReadWord(), 0);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(PathFile, VersionSixKeysHaveNoPatternName) {
  TJWLWriter writer;
  writer.WriteIdent("JWLPATH");
  writer.WriteInteger(6);
  writer.WriteString("old");
  writer.WriteBoolean(false);
  writer.WriteByte(ipStep);
  writer.WriteInteger(2);
  // Version 6 keys are the same 11 singles (time, position, rotation, colour) with no pattern name
  // after them; here key 1 has rotation z 45 and colour green 0.5.
  for (float time : {0.5f, 0.75f})
    for (float value : {time, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 45.0f, 1.0f, 0.5f, 0.25f, 1.0f}) writer.WriteSingle(value);
  TJWLReader reader(writer.Bytes());
  TJWLPath path;
  path.LoadFromStream(reader);
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_EQ(path.Items.Count(), 2);
  EXPECT_EQ(path.Interpolation, ipStep);
  EXPECT_EQ(path.Items.Items(1).Time, 0.75f);
  EXPECT_EQ(path.Items.Items(1).Rotation.Z, 45.0f);
  EXPECT_EQ(path.Items.Items(1).Color.Green, 0.5f);
  EXPECT_TRUE(path.Items.Items(1).PatternName.empty());
}

TEST(PathFile, LongPatternNamesAreCutOnReading) {
  TJWLWriter writer;
  writer.WriteIdent("JWLPATH");
  writer.WriteInteger(7);
  writer.WriteString("");
  writer.WriteBoolean(true);
  writer.WriteByte(ipLinear);
  writer.WriteInteger(1);
  for (int i = 0; i < 11; ++i) writer.WriteSingle(0);
  // An 80-character name stored one byte per character is cut to 50 when read, the same limit Add
  // applies.
  writer.WriteString(std::string(80, 'x'), csAnsi);
  TJWLReader reader(writer.Bytes());
  TJWLPath path;
  path.LoadFromStream(reader);
  EXPECT_EQ(path.Items.Items(0).PatternName, std::string(50, 'x'));
}

TEST(PathFile, MalformedStreamsAreRejectedAndLeaveThePathAlone) {
  const std::vector<uint8_t> good = Save(SamplePath());
  auto with = [&](const std::function<void(std::vector<uint8_t>&)>& change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  // The version is a little-endian integer right after the 7-byte ident, so byte 7 is its lowest
  // byte; 8 and 5 are both refused, while 6 loads as shown above.
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    std::string Error;
  } cases[] = {
      {"wrong ident", with([](auto& b) { b[0] = 'X'; }), "Not a valid Jewel path."},
      {"too short for the ident", {'J', 'W', 'L'}, "Not a valid Jewel path."},
      {"version 8", with([](auto& b) { b[7] = 8; }), "Path version missmatch [File: 8 Code: 7]."},
      {"version 5", with([](auto& b) { b[7] = 5; }), "Path version missmatch [File: 5 Code: 7]."},
      {"truncated key", with([](auto& b) { b.resize(b.size() - 5); }), ""},
      {"huge key count", with([](auto& b) {
         const size_t countAt = 7 + 4 + 9 + 2 * 12 + 2;  // ident, version, name "Caminho Ágil" wide, flags
         // This is the top byte of the key count, so 0x7F makes the count above two billion with
         // only three keys' bytes behind it.
         b[countAt + 3] = 0x7F;
       }),
       ""},
      {"bad interpolation", with([](auto& b) { b[7 + 4 + 9 + 24 + 1] = 9; }), "Unknown path interpolation: 9"},
  };
  // An empty expected message accepts any EJWLError; only a load that succeeds fails the row.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string error = ErrorOf(c.Bytes);
    if (c.Error.empty())
      EXPECT_NE(error, "no error");
    else
      EXPECT_EQ(error, c.Error);
  }

  // A load that throws part way must leave the earlier name and all three keys as they were.
  TJWLPath kept = SamplePath();
  const std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
  TJWLReader reader(truncated);
  EXPECT_THROW(kept.LoadFromStream(reader), EJWLError);
  EXPECT_EQ(kept.Items.Count(), 3);
  EXPECT_EQ(kept.Name, "Caminho Ágil");
}
