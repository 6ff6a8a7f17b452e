// Choice of the sound decoder by extension, and whole-stream decoding.
#include "platform/formats/bsl_sound_decoder.h"

#include "platform/formats/bsl_vorbis_decoder.h"

#include <algorithm>
#include <cctype>

namespace bsl {

namespace {

using TDecoderFactory = std::unique_ptr<TSoundDecoder> (*)(std::vector<uint8_t>);

struct TDecoderEntry {
  const char* Extension;
  TDecoderFactory Open;
};

// Extensions are matched exactly, so callers pass the result of LowerCaseExtension.
constexpr TDecoderEntry kDecoders[] = {
    {".ogg", OpenVorbisDecoder},
};

}  // namespace

std::unique_ptr<TSoundDecoder> OpenSoundDecoder(const std::string& extension, std::vector<uint8_t> bytes) {
  // The comparison is case-sensitive: ".OGG" finds no decoder and gives null.
  for (const auto& entry : kDecoders)
    if (extension == entry.Extension) return entry.Open(std::move(bytes));
  return nullptr;
}

std::string LowerCaseExtension(const std::string& fileName) {
  const size_t dot = fileName.find_last_of('.');
  const size_t separator = fileName.find_last_of("/\\");
  // A dot before the last separator belongs to a directory, so "dir.v/file" gives "".
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return "";
  std::string extension = fileName.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

std::vector<int16_t> DecodeAll(TSoundDecoder& decoder) {
  constexpr size_t kChunkFrames = 4096;
  const size_t channels = static_cast<size_t>(decoder.Channels());
  std::vector<int16_t> pcm;
  // When the length is known, one allocation is enough; otherwise the vector grows chunk by chunk.
  if (decoder.Frames() > 0) pcm.reserve(static_cast<size_t>(decoder.Frames()) * channels);
  size_t used = 0;
  for (;;) {
    // The buffer grows before each read so Read has room for kChunkFrames frames; for stereo that
    // is 8192 more samples.
    pcm.resize(used + kChunkFrames * channels);
    const size_t frames = decoder.Read(pcm.data() + used, kChunkFrames);
    if (frames == 0) break;
    used += frames * channels;
  }
  // This cuts away the unused part of the last chunk.
  pcm.resize(used);
  return pcm;
}

}  // namespace bsl
