// The one binary reader and writer of every file format: bounded little-endian reads, a growable
// write buffer, the stream strings (JWLSTR, word-prefixed ANSI, length-prefixed UTF-8, short names)
// and whole-file load and save.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every malformed-input and format failure of the readers.
class EJWLError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Character size of a JWLSTR string.
enum TJWLCharSize : uint8_t { csAnsi = 1, csWide = 2 };

// Reads from bytes it does not own; every read checks what remains and throws EJWLError
// instead of running past the end.
class TJWLReader {
 public:
  TJWLReader() = default;
  explicit TJWLReader(std::span<const uint8_t> bytes) : FBytes(bytes) {}

  size_t Position() const { return FPosition; }
  size_t Size() const { return FBytes.size(); }
  size_t Remaining() const { return FBytes.size() - FPosition; }
  bool AtEnd() const { return FPosition == FBytes.size(); }

  uint8_t ReadByte() { return *Take(1); }
  uint16_t ReadWord() {
    const uint8_t* b = Take(2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
  }
  int16_t ReadSmallInt() { return static_cast<int16_t>(ReadWord()); }
  uint32_t ReadCardinal() {
    const uint8_t* b = Take(4);
    return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
  }
  int32_t ReadInteger() { return static_cast<int32_t>(ReadCardinal()); }
  uint64_t ReadUInt64();
  int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
  float ReadSingle();
  double ReadDouble();
  // Any non-zero byte is true.
  bool ReadBoolean() { return ReadByte() != 0; }
  std::span<const uint8_t> ReadBytes(size_t count) { return {Take(count), count}; }
  std::span<const uint8_t> ReadRest() { return ReadBytes(Remaining()); }
  void Skip(size_t count) { Take(count); }

  // Consumes the ident and says whether it matched; false without consuming when the stream is shorter.
  bool CheckIdent(std::string_view ident);
  // CheckIdent that throws EJWLError(message) on a mismatch.
  void ExpectIdent(std::string_view ident, const std::string& message) {
    if (!CheckIdent(ident)) throw EJWLError(message);
  }
  // An Integer count of records that each take at least recordSize bytes; a negative count or one
  // that cannot fit in what remains throws before the caller allocates anything.
  size_t ReadCount(size_t recordSize, std::string_view what);

  // JWLSTR string, either character size, as UTF-8.
  std::string ReadString();
  // Word length, then that many Windows-1252 bytes.
  std::string ReadAnsiString();
  // Integer length, then that many UTF-8 bytes.
  std::string UTF8Read();
  // One length byte and capacity bytes of Windows-1252 text; bytes past the length are padding.
  std::string ReadShortString(size_t capacity);

 private:
  const uint8_t* Take(size_t count) {
    if (count > Remaining()) ThrowShortRead(count);
    const uint8_t* at = FBytes.data() + FPosition;
    FPosition += count;
    return at;
  }
  [[noreturn]] void ThrowShortRead(size_t count) const;

  std::span<const uint8_t> FBytes;
  size_t FPosition = 0;
};

// Appends to a buffer it owns.
class TJWLWriter {
 public:
  const std::vector<uint8_t>& Bytes() const { return FBuffer; }
  std::vector<uint8_t> TakeBytes() { return std::move(FBuffer); }
  size_t Size() const { return FBuffer.size(); }

  void WriteByte(uint8_t value) { FBuffer.push_back(value); }
  void WriteWord(uint16_t value);
  void WriteSmallInt(int16_t value) { WriteWord(static_cast<uint16_t>(value)); }
  void WriteCardinal(uint32_t value);
  void WriteInteger(int32_t value) { WriteCardinal(static_cast<uint32_t>(value)); }
  void WriteUInt64(uint64_t value);
  void WriteInt64(int64_t value) { WriteUInt64(static_cast<uint64_t>(value)); }
  void WriteSingle(float value);
  void WriteDouble(double value);
  void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
  void WriteBytes(std::span<const uint8_t> bytes) { FBuffer.insert(FBuffer.end(), bytes.begin(), bytes.end()); }
  void WriteIdent(std::string_view ident);
  // Throws when the count does not fit an Integer.
  void WriteCount(size_t count);

  // JWLSTR string from UTF-8; throws above 65 535 characters.
  void WriteString(std::string_view utf8, TJWLCharSize charSize = csWide);
  // Throws above 65 535 bytes.
  void WriteAnsiString(std::string_view utf8);
  void UTF8Write(std::string_view utf8);
  // Cut to capacity bytes, zero padded.
  void WriteShortString(std::string_view utf8, size_t capacity);

 private:
  std::vector<uint8_t> FBuffer;
};

// "<kind> version missmatch [File: <file> Code: <code>]." as every format words it.
EJWLError JWLVersionError(std::string_view kind, int32_t fileVersion, int32_t codeVersion);

// The whole file (from disk or the archive open on this thread); throws EJWLError when it cannot be read.
std::vector<uint8_t> JWLLoadFile(const std::string& fileName);
// Writes beside the file and renames over it, so a failed save leaves the old file whole; throws EJWLError.
void JWLSaveFile(const std::string& fileName, std::span<const uint8_t> bytes);
