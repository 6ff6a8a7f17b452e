// Bounded binary reads, buffered writes, the stream strings and whole-file load and save.
#include "engine/graphics/jwlStream.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>

namespace {

// This ident is written before every stream string and checked when one is read.
constexpr std::string_view kStringIdent = "JWLSTR";
constexpr const char* kStringTooLong = "Stream read errror: String length larger then stream length";
// The limit exists because the length is stored in a 16-bit word.
constexpr size_t kMaxStringLength = 0xFFFF;

}  // namespace

// [SECTION] Reader

void TJWLReader::ThrowShortRead(size_t count) const {
  throw EJWLError("Stream read error: " + std::to_string(count) + " bytes needed at offset " +
                  std::to_string(FPosition) + ", " + std::to_string(Remaining()) + " left");
}

// Little-endian order: the low 32 bits come first.
uint64_t TJWLReader::ReadUInt64() {
  const uint64_t low = ReadCardinal();
  return low | (uint64_t{ReadCardinal()} << 32);
}

float TJWLReader::ReadSingle() { return std::bit_cast<float>(ReadCardinal()); }

double TJWLReader::ReadDouble() { return std::bit_cast<double>(ReadUInt64()); }

bool TJWLReader::CheckIdent(std::string_view ident) {
  // Returns false without reading when too few bytes are left. Otherwise the bytes are consumed,
  // even on a mismatch.
  if (ident.size() > Remaining()) return false;
  const auto bytes = ReadBytes(ident.size());
  return std::memcmp(bytes.data(), ident.data(), ident.size()) == 0;
}

size_t TJWLReader::ReadCount(size_t recordSize, std::string_view what) {
  const int32_t count = ReadInteger();
  // Dividing rather than multiplying avoids overflow. Example: 1000 bytes left with 155-byte
  // records allows at most 6. A record size of 0 checks only for a negative count.
  if (count < 0 || (recordSize > 0 && static_cast<size_t>(count) > Remaining() / recordSize))
    throw EJWLError("Stream read error: " + std::string(what) + " count " + std::to_string(count) +
                    " does not fit the " + std::to_string(Remaining()) + " bytes left");
  return static_cast<size_t>(count);
}

std::string TJWLReader::ReadString() {
  if (!CheckIdent(kStringIdent)) throw EJWLError("Not a valid string.");
  // Layout: ident, character size byte, length word in characters, then length times the character
  // size in bytes.
  const uint8_t charSize = ReadByte();
  const size_t length = ReadWord();
  // The character size doubles as the bytes per character. It is checked only after the length
  // word has been read.
  if (charSize != csAnsi && charSize != csWide) throw EJWLError("Unknown string type");
  if (length * charSize > Remaining()) throw EJWLError(kStringTooLong);
  const auto text = ReadBytes(length * charSize);
  return charSize == csAnsi ? JWLAnsiToUtf8(text) : JWLUtf16ToUtf8(text);
}

std::string TJWLReader::ReadAnsiString() {
  // This length counts bytes, and no ident comes before it.
  const size_t length = ReadWord();
  if (length > Remaining()) throw EJWLError(kStringTooLong);
  return JWLAnsiToUtf8(ReadBytes(length));
}

std::string TJWLReader::UTF8Read() {
  // The Int32 length is checked against the bytes left, and the bytes are returned as they are.
  const size_t length = ReadCount(1, "UTF-8 string byte");
  const auto text = ReadBytes(length);
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::string TJWLReader::ReadShortString(size_t capacity) {
  const size_t length = ReadByte();
  // The whole field of capacity bytes is consumed whatever the length, so the reader stays in line
  // with the next field even when the length is then rejected.
  const auto field = ReadBytes(capacity);
  if (length > capacity)
    throw EJWLError("Stream read error: name length " + std::to_string(length) + " exceeds its field of " +
                    std::to_string(capacity) + " bytes");
  // Only the first length bytes are used, and the padding is ignored.
  return JWLAnsiToUtf8(field.first(length));
}

// [SECTION] Writer

void TJWLWriter::WriteWord(uint16_t value) {
  // Low byte first, matching the reader.
  FBuffer.push_back(static_cast<uint8_t>(value));
  FBuffer.push_back(static_cast<uint8_t>(value >> 8));
}

void TJWLWriter::WriteCardinal(uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  WriteBytes(bytes);
}

void TJWLWriter::WriteUInt64(uint64_t value) {
  WriteCardinal(static_cast<uint32_t>(value));
  WriteCardinal(static_cast<uint32_t>(value >> 32));
}

void TJWLWriter::WriteSingle(float value) { WriteCardinal(std::bit_cast<uint32_t>(value)); }

void TJWLWriter::WriteDouble(double value) { WriteUInt64(std::bit_cast<uint64_t>(value)); }

void TJWLWriter::WriteIdent(std::string_view ident) {
  FBuffer.insert(FBuffer.end(), ident.begin(), ident.end());
}

void TJWLWriter::WriteCount(size_t count) {
  // Counts are stored as signed Int32, which is why larger values are refused.
  if (count > static_cast<size_t>(INT32_MAX)) throw EJWLError("Count " + std::to_string(count) + " too large to save");
  WriteInteger(static_cast<int32_t>(count));
}

void TJWLWriter::WriteString(std::string_view utf8, TJWLCharSize charSize) {
  const std::string text = charSize == csAnsi ? JWLUtf8ToAnsi(utf8) : JWLUtf8ToUtf16(utf8);
  // The length is in characters. Example: "abc" saved wide is 6 bytes, so the length is 3.
  const size_t length = text.size() / charSize;
  if (length > kMaxStringLength)
    throw EJWLError("String of " + std::to_string(length) + " characters too long to save");
  // The order must mirror ReadString: ident, character size, length, then the text.
  WriteIdent(kStringIdent);
  WriteByte(charSize);
  WriteWord(static_cast<uint16_t>(length));
  WriteIdent(text);
}

void TJWLWriter::WriteAnsiString(std::string_view utf8) {
  const std::string text = JWLUtf8ToAnsi(utf8);
  if (text.size() > kMaxStringLength)
    throw EJWLError("String of " + std::to_string(text.size()) + " bytes too long to save");
  WriteWord(static_cast<uint16_t>(text.size()));
  WriteIdent(text);
}

void TJWLWriter::UTF8Write(std::string_view utf8) {
  WriteCount(utf8.size());
  WriteIdent(utf8);
}

void TJWLWriter::WriteShortString(std::string_view utf8, size_t capacity) {
  std::string text = JWLUtf8ToAnsi(utf8);
  // The length is capped by the field and by the single length byte. Example: a 40-character tag
  // name in a 32-byte field is saved as 32 characters.
  const size_t length = std::min({text.size(), capacity, size_t{255}});
  text.resize(length);
  // Padding with zeros to the capacity keeps every record the same size.
  text.resize(capacity);  // zero padding
  WriteByte(static_cast<uint8_t>(length));
  WriteIdent(text);
}

// [SECTION] Files and errors

EJWLError JWLVersionError(std::string_view kind, int32_t fileVersion, int32_t codeVersion) {
  return EJWLError(std::string(kind) + " version missmatch [File: " + std::to_string(fileVersion) +
                   " Code: " + std::to_string(codeVersion) + "].");
}

std::vector<uint8_t> JWLLoadFile(const std::string& fileName) {
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) throw EJWLError("Cannot read file: " + fileName);
  // The loaded buffer is moved out rather than copied.
  return std::move(memory.Memory);
}

void JWLSaveFile(const std::string& fileName, std::span<const uint8_t> bytes) {
  // A failed write throws, naming the file.
  if (!file_WriteWhole(fileName, bytes.data(), bytes.size())) throw EJWLError("Cannot write file: " + fileName);
}
