// Text and number utilities and the UTF-8 helpers.
#include "platform/bsl_utils.h"

#include <gtest/gtest.h>

namespace {

// Only a whole number with at most one sign and optional surrounding spaces is read. Empty text, a
// lone sign, decimals, hex and INT64_MAX + 1 all give 0.
TEST(Numbers, StrToIntIsZeroForAnythingButAWholeNumber) {
  const std::vector<std::pair<std::string, int64_t>> cases = {
      {"0", 0},   {"42", 42},  {"-17", -17}, {"+5", 5},       {" 8 ", 8},   {"", 0},
      {"-", 0},   {"+-3", 0},  {"12x", 0},   {"x12", 0},      {"1.5", 0},   {"0x10", 0},
      {"9223372036854775807", INT64_MAX},    {"9223372036854775808", 0}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(u_StrToInt(text), expected) << '"' << text << '"';
  EXPECT_EQ(u_IntToStr(-1234567890123), "-1234567890123");
}

// Exponents are accepted. A comma decimal, nan, inf and trailing characters all give 0.0.
TEST(Numbers, StrToFloatReadsDecimalsAndRejectsTheRest) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"0.5", 0.5}, {"-2.25", -2.25}, {"+1e3", 1000.0}, {"3", 3.0},  {"1,5", 0.0},
      {"abc", 0.0}, {"", 0.0},        {"nan", 0.0},     {"inf", 0.0}, {"2.5x", 0.0}};
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(u_StrToFloat(text), expected) << '"' << text << '"';
}

TEST(Numbers, StrToBoolAcceptsOneOrTrueInAnyCase) {
  // Only "1" and "true" in any letter case are true. Padding, extra letters and other numbers are
  // false.
  for (const std::string text : {"1", "TRUE", "true", "tRuE"}) EXPECT_TRUE(u_StrToBool(text)) << text;
  for (const std::string text : {"0", "", "yes", "TRUE ", "2", "T", "TRUEE", "FALSE", "4RUE"})
    EXPECT_FALSE(u_StrToBool(text)) << text;
}

TEST(Numbers, NextPowerOfTwo) {
  const std::vector<std::pair<uint32_t, uint32_t>> cases = {
      {0, 1}, {1, 1}, {2, 2}, {3, 4}, {1024, 1024}, {1025, 2048}, {0x80000000u, 0x80000000u}, {0x80000001u, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(u_GetPOT(value), expected) << value;
}

// Reference values from the published SuperFastHash, covering every tail length and a byte above 0x7F
// in the tail (which the reference reads as signed).
TEST(Hash, MatchesTheReferenceSuperFastHash) {
  const std::vector<std::pair<std::string, uint32_t>> cases = {
      {"", 0u},
      {"a", 0x115ea782u},
      {"ab", 0x516b8b44u},
      {"abc", 0xd2be198au},
      {"abcd", 0xdad8b8dbu},
      {"token1", 0x03f269deu},
      {"gameobjects", 0x535108b9u},
      {"\xc3\xa9t\xc3\xa9", 0x1b1e0f88u},
      {"xy\xc3", 0x96b799dcu}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(u_Hash(text), expected) << text;
}

TEST(Utf8, LengthCountsCharactersNotBytes) {
  // Each invalid byte counts as one character: a lone "\xC3" is 1, and "\xFF\xFEz" is 3.
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0}, {"abc", 3}, {"Ana Lúcia", 9}, {"日本語", 3}, {"a😀b", 3}, {"\xC3", 1}, {"\xFF\xFEz", 3}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(utf8_Length(text), expected) << text;
}

TEST(Utf8, GetIdDecodesEachWidthAndSteps) {
  const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // a é 日 😀
  // Each pair is a code point and the byte offset after it: é spans bytes 1 to 3, 日 spans 3 to 6,
  // and 😀 spans 6 to 10.
  const std::vector<std::pair<uint32_t, size_t>> expected = {{0x61, 1}, {0xE9, 3}, {0x65E5, 6}, {0x1F600, 10}};
  size_t pos = 0;
  for (const auto& [code, next] : expected) {
    EXPECT_EQ(utf8_GetID(text, pos, &pos), code);
    EXPECT_EQ(pos, next);
  }
  EXPECT_EQ(utf8_GetID(text, pos, &pos), 0u);  // past the end
  // At the end of the text the reader returns 0 and leaves the position at the string size.
  EXPECT_EQ(pos, text.size());
}

TEST(Utf8, MalformedBytesReadAsReplacementOneByteAtATime) {
  const std::vector<std::string> cases = {
      "\x80",              // lone continuation byte
      "\xC3",              // truncated sequence
      "\xC0\xAF",          // overlong "/"
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xE6\x97"};         // truncated three-byte sequence
  for (const std::string& text : cases) {
    // next starts at 99 to show the call sets it; every malformed start advances exactly one byte.
    size_t next = 99;
    EXPECT_EQ(utf8_GetID(text, 0, &next), 0xFFFDu) << testing::PrintToString(text);
    EXPECT_EQ(next, 1u);
  }
}

TEST(Utf8, CopyCountsCharactersFromZero) {
  // Start and count are in characters, and the text holds 9. Start 9 gives "". Start -1 with count
  // 2 gives only "O", so the count runs from the given start and the part before the text is
  // dropped.
  const std::string text = "Olá, 世界😀!";
  EXPECT_EQ(utf8_Copy(text, 0, 3), "Olá");
  EXPECT_EQ(utf8_Copy(text, 2, 4), "á, 世");
  EXPECT_EQ(utf8_Copy(text, 5, 100), "世界😀!");
  EXPECT_EQ(utf8_Copy(text, 8, 1), "!");
  EXPECT_EQ(utf8_Copy(text, 9, 1), "");
  EXPECT_EQ(utf8_Copy(text, -1, 2), "O");
  EXPECT_EQ(utf8_Copy(text, 1, 0), "");
}

}  // namespace
