// The binary reader and writer, the stream strings, the text conversions and the name hash.
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"

#include "support/jwl_error_of.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TBytes = std::vector<uint8_t>;

// Each value keeps only its low eight bits.
TBytes Bytes(std::initializer_list<int> values) {
  TBytes out;
  for (const int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

TBytes Concat(const std::string& ascii, const TBytes& tail) {
  TBytes out(ascii.begin(), ascii.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

TEST(StreamReader, ReadsLittleEndianValuesAndRefusesToPassTheEnd) {
  // The bytes hold a 32-bit integer 0x04030201 stored low byte first, FE FF as -2, 00 00 80 3F as
  // the float 1.0, a byte of 2 read as true, and 0xAA left over.
  const TBytes data = Bytes({0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x02, 0xAA});
  TJWLReader reader(data);
  EXPECT_EQ(reader.ReadInteger(), 0x04030201);
  EXPECT_EQ(reader.ReadSmallInt(), -2);
  EXPECT_EQ(reader.ReadSingle(), 1.0f);
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_EQ(reader.Remaining(), 1u);
  const std::string error = ErrorOf([&] { reader.ReadInteger(); });
  // The offset 11 is 4 + 2 + 4 + 1 bytes already read.
  EXPECT_EQ(error, "Stream read error: 4 bytes needed at offset 11, 1 left");
  EXPECT_EQ(reader.ReadByte(), 0xAA);  // a failed read consumes nothing
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamReader, CountsAreCheckedAgainstTheRemainingBytes) {
  struct TCase {
    int32_t Count;
    size_t RecordSize;
    bool Fits;
  };
  TJWLWriter header;
  for (const TCase& c : {TCase{2, 4, true}, TCase{3, 4, false}, TCase{-1, 1, false}, TCase{0x7FFFFFFF, 155, false},
                         TCase{8, 1, true}, TCase{0, 1000, true}}) {
    TJWLWriter writer;
    writer.WriteInteger(c.Count);
    // Each count is followed by 8 bytes. 2 * 4 = 8 fits, 3 * 4 = 12 does not, a negative count and
    // 0x7FFFFFFF * 155 are rejected, and a count of 0 fits for any record size.
    writer.WriteBytes(TBytes(8, 0));
    TJWLReader reader(writer.Bytes());
    if (c.Fits)
      EXPECT_EQ(reader.ReadCount(c.RecordSize, "pattern"), static_cast<size_t>(c.Count));
    else
      EXPECT_NE(ErrorOf([&] { reader.ReadCount(c.RecordSize, "pattern"); }).find("pattern count"), std::string::npos)
          << c.Count;
  }
}

TEST(StreamStrings, JwlstrRoundTripsNonAsciiTextInBothCharacterSizes) {
  const std::string text = "Caf\u00e9 \u20ac5";  // "Café €5": é and € are both Windows-1252 characters
  TJWLWriter ansi;
  ansi.WriteString(text, csAnsi);
  // The layout is the JWLSTR tag, a character-size byte (1 for ANSI), a 16-bit character count of
  // 7, then the characters, with é as 0xE9 and € as 0x80 in Windows-1252.
  EXPECT_EQ(ansi.Bytes(), Concat("JWLSTR", Bytes({1, 7, 0, 'C', 'a', 'f', 0xE9, ' ', 0x80, '5'})));
  TJWLWriter wide;
  wide.WriteString(text);
  // The default size is 2, UTF-16 low byte first, so € (U+20AC) becomes AC 20.
  EXPECT_EQ(wide.Bytes(), Concat("JWLSTR", Bytes({2, 7, 0, 'C', 0, 'a', 0, 'f', 0, 0xE9, 0, ' ', 0, 0xAC, 0x20,
                                                  '5', 0})));
  for (const TJWLWriter* writer : {&ansi, &wide}) {
    TJWLReader reader(writer->Bytes());
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(StreamStrings, WideStringsKeepCharactersOutsideTheBasicPlane) {
  const std::string text = "\u4e2d\U0001F600";
  TJWLWriter writer;
  writer.WriteString(text);
  // Byte 7 is the low count byte after the 6-byte tag and the size byte; U+1F600 takes two UTF-16
  // units, giving 3.
  EXPECT_EQ(writer.Bytes()[7], 3);  // one BMP character plus a surrogate pair
  TJWLReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadString(), text);
}

TEST(StreamStrings, EmptyAnsiStringReadsEmpty) {
  const TBytes data = Concat("JWLSTR", Bytes({1, 0, 0}));
  TJWLReader reader(data);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamStrings, MalformedStringsRaiseTheirMessages) {
  struct TCase {
    TBytes Data;
    const char* Message;
  };
  // A wrong tag or fewer than six bytes is not a string. Three bytes cannot hold 4 ANSI or 2 wide
  // characters, and size bytes 3 and 0 are unknown types.
  const TCase cases[] = {
      {Concat("JWLSTX", Bytes({1, 0, 0})), "Not a valid string."},
      {Bytes({'J', 'W', 'L'}), "Not a valid string."},
      {Concat("JWLSTR", Bytes({1, 4, 0, 'a', 'b', 'c'})),
       "Stream read errror: String length larger then stream length"},
      {Concat("JWLSTR", Bytes({2, 2, 0, 'a', 0, 'b'})),
       "Stream read errror: String length larger then stream length"},
      {Concat("JWLSTR", Bytes({3, 1, 0, 'a', 'b', 'c'})), "Unknown string type"},
      {Concat("JWLSTR", Bytes({0, 0, 0})), "Unknown string type"},
  };
  for (const TCase& c : cases) {
    TJWLReader reader(c.Data);
    EXPECT_EQ(ErrorOf([&] { reader.ReadString(); }), c.Message);
  }
  // The untagged ANSI form is a 16-bit length, here 5, followed by only 2 bytes.
  const TBytes shortAnsi = Bytes({5, 0, 'a', 'b'});
  TJWLReader reader(shortAnsi);
  EXPECT_EQ(ErrorOf([&] { reader.ReadAnsiString(); }),
            "Stream read errror: String length larger then stream length");
}

TEST(StreamStrings, OtherStringFormsRoundTrip) {
  TJWLWriter writer;
  writer.WriteAnsiString("PNG \u00e9");
  writer.UTF8Write("\u00e9t\u00e9 \u20ac");
  writer.WriteShortString("Button\u00e9", 32);
  writer.WriteShortString(std::string(200, 'x'), 128);  // cut to the field
  // The expected size is 2 + 5 for the ANSI length and bytes, 4 + 9 for the UTF-8 length and bytes
  // (é 2, t 1, é 2, space 1, € 3), then a length byte plus a 32-byte field and a length byte plus
  // a 128-byte field.
  EXPECT_EQ(writer.Size(), (2u + 5) + (4 + 9) + 33 + 129);
  TJWLReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadAnsiString(), "PNG \u00e9");
  EXPECT_EQ(reader.UTF8Read(), "\u00e9t\u00e9 \u20ac");
  EXPECT_EQ(reader.ReadShortString(32), "Button\u00e9");
  EXPECT_EQ(reader.ReadShortString(128), std::string(128, 'x'));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamStrings, ShortNameLongerThanItsFieldIsRejected) {
  TBytes data(33, 'a');
  // A length byte of 40 is larger than the 32-byte field.
  data[0] = 40;
  TJWLReader reader(data);
  EXPECT_NE(ErrorOf([&] { reader.ReadShortString(32); }).find("exceeds its field"), std::string::npos);
}

TEST(StreamStrings, WriterRefusesStringsTheFormatCannotHold) {
  TJWLWriter writer;
  EXPECT_NE(ErrorOf([&] { writer.WriteString(std::string(70000, 'a')); }), "no error");
  EXPECT_NE(ErrorOf([&] { writer.WriteAnsiString(std::string(70000, 'a')); }), "no error");
  // Both 70000-character strings exceed the 16-bit count, and neither refused write leaves bytes
  // behind.
  EXPECT_EQ(writer.Size(), 0u);
}

TEST(TextCodec, WindowsCodePageCoversItsUpperHalf) {
  const TBytes all = Bytes({0x80, 0x8A, 0x9F, 0xA0, 0xE9, 0xFF});
  const std::string utf8 = JWLAnsiToUtf8(all);
  // The upper half maps to Unicode, with 0x80 as €, 0x8A as Š and 0x9F as Ÿ. The mapping
  // round-trips, and a character with no code page byte becomes '?'.
  EXPECT_EQ(utf8, "\u20ac\u0160\u0178\u00a0\u00e9\u00ff");
  const std::string back = JWLUtf8ToAnsi(utf8);
  EXPECT_EQ(TBytes(back.begin(), back.end()), all);
  EXPECT_EQ(JWLUtf8ToAnsi("\u4e2d"), "?");
}

TEST(NameHash, MatchesValuesWorkedOutFromTheAlgorithm) {
  // SuperFastHash: initial hash = byte length, 4-byte blocks, 1/2/3-byte tails (the third tail byte signed),
  // final avalanche; names are lower-cased UTF-8 first.
  struct TCase {
    const char* Name;
    uint32_t Hash;
  };
  const TCase cases[] = {
      {"", 0},
      {"a", 0x115ea782},            // 1-byte tail
      {"ab", 0x516b8b44},           // 2-byte tail
      {"abc", 0xd2be198a},          // 3-byte tail
      {"abcd", 0xdad8b8db},         // one block
      {"token1", 0x03f269de},       // block and 2-byte tail
      {"Button", 0x670ad4f7},       // lower-cased to "button"
      {"a\u00e9", 0xe3d9c55b},      // 61 C3 A9: the tail byte A9 counts as negative
      {"\u00c9", 0xc4fba554},       // "É" lower-cases to "é" (C3 A9)
      {"GameObjects_Token12", 0x1213d2f5},
  };
  // The input is lower-cased before hashing, and the empty name hashes to 0.
  for (const TCase& c : cases) EXPECT_EQ(JWLNameHash(c.Name), c.Hash) << c.Name;
}

TEST(NameHash, LowerCasingCoversLettersBeyondAscii) {
  // Lower-casing covers Latin-1, Œ, Ÿ and Cyrillic, and İ (U+0130) becomes plain i.
  EXPECT_EQ(JWLLowerCase("\u00c0BC \u0152 \u0178 \u0410 \u0130x"), "\u00e0bc \u0153 \u00ff \u0430 ix");
  EXPECT_TRUE(JWLSameText("Button", "bUTTON"));
  // The comparison ignores case but still requires the whole strings to match.
  EXPECT_FALSE(JWLSameText("Button", "Buttons"));
}

TEST(StreamFiles, SaveReplacesTheFileAndLoadReadsItBack) {
  TTempDir dir;
  const std::string name = dir.Path("data.bin");
  JWLSaveFile(name, Bytes({1, 2, 3}));
  JWLSaveFile(name, Bytes({4, 5}));
  // The second save replaces the first contents instead of appending to them.
  EXPECT_EQ(JWLLoadFile(name), Bytes({4, 5}));
  // A missing file raises an error whose message includes its path.
  EXPECT_EQ(ErrorOf([&] { JWLLoadFile(dir.Path("missing.bin")); }), "Cannot read file: " + dir.Path("missing.bin"));
}

}  // namespace
