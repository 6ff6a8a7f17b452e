// Sound decoders: 16-bit interleaved PCM from a file's bytes, chosen by the file's extension.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bsl {

class TSoundDecoder {
 public:
  virtual ~TSoundDecoder() = default;
  virtual int Channels() const = 0;    // 1 or 2
  virtual int SampleRate() const = 0;  // frames per second
  virtual int64_t Frames() const = 0;  // total frames of one pass, 0 when unknown
  // Decodes up to `frames` frames into `pcm` (frames * Channels() samples); 0 at the end.
  virtual size_t Read(int16_t* pcm, size_t frames) = 0;
  // Back to the first frame; false when the stream cannot seek.
  virtual bool Rewind() = 0;
};

// The decoder for a lower-case extension (".ogg"); null when none exists or it rejects the bytes.
std::unique_ptr<TSoundDecoder> OpenSoundDecoder(const std::string& extension, std::vector<uint8_t> bytes);

// The lower-case extension of a file name with its dot, "" when it has none.
std::string LowerCaseExtension(const std::string& fileName);

// Decodes everything that is left (a whole effect).
std::vector<int16_t> DecodeAll(TSoundDecoder& decoder);

}  // namespace bsl
