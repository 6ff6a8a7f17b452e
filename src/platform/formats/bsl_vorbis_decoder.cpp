// Ogg Vorbis decoding from memory through vorbisfile.
#include "platform/formats/bsl_vorbis_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bsl {

namespace {

// The bytes vorbisfile reads through the callbacks below.
struct TMemorySource {
  std::vector<uint8_t> Bytes;
  size_t Position = 0;
};

size_t ReadSource(void* buffer, size_t size, size_t count, void* data) {
  auto* source = static_cast<TMemorySource*>(data);
  if (size == 0) return 0;
  const size_t left = source->Bytes.size() - source->Position;
  const size_t items = std::min(count, left / size);
  if (items == 0) return 0;  // also keeps an empty file's null data pointer away from memcpy
  std::memcpy(buffer, source->Bytes.data() + source->Position, items * size);
  source->Position += items * size;
  return items;
}

int SeekSource(void* data, ogg_int64_t offset, int whence) {
  auto* source = static_cast<TMemorySource*>(data);
  const auto size = static_cast<ogg_int64_t>(source->Bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(source->Position);
  else if (whence == SEEK_END) base = size;
  else if (whence != SEEK_SET) return -1;
  // Written so that a hostile offset cannot overflow.
  if (offset < -base || offset > size - base) return -1;
  source->Position = static_cast<size_t>(base + offset);
  return 0;
}

long TellSource(void* data) { return static_cast<long>(static_cast<TMemorySource*>(data)->Position); }

constexpr ov_callbacks kMemoryCallbacks = {ReadSource, SeekSource, nullptr, TellSource};

// Errors in a row after which a damaged stream counts as ended.
constexpr int kMaxErrorsInARow = 32;
// Above any real recording; a damaged header must not size the stream buffers.
constexpr long kMaxSampleRate = 192000;

class TVorbisDecoder final : public TSoundDecoder {
 public:
  explicit TVorbisDecoder(std::vector<uint8_t> bytes) { FSource.Bytes = std::move(bytes); }
  ~TVorbisDecoder() override {
    if (FOpen) ov_clear(&FFile);
  }
  TVorbisDecoder(const TVorbisDecoder&) = delete;  // vorbisfile keeps a pointer to FSource
  TVorbisDecoder& operator=(const TVorbisDecoder&) = delete;

  bool Open() {
    if (ov_open_callbacks(&FSource, &FFile, nullptr, 0, kMemoryCallbacks) != 0) return false;
    FOpen = true;
    const vorbis_info* info = ov_info(&FFile, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0 || info->rate > kMaxSampleRate)
      return false;
    FChannels = info->channels;
    FRate = static_cast<int>(info->rate);
    FFrames = std::max<ogg_int64_t>(ov_pcm_total(&FFile, -1), 0);
    return true;
  }

  int Channels() const override { return FChannels; }
  int SampleRate() const override { return FRate; }
  int64_t Frames() const override { return FFrames; }

  size_t Read(int16_t* pcm, size_t frames) override {
    const size_t frameBytes = static_cast<size_t>(FChannels) * sizeof(int16_t);
    auto* out = reinterpret_cast<char*>(pcm);
    size_t done = 0;
    int errors = 0;
    while (!FEnded && done < frames * frameBytes) {
      const size_t wanted = std::min<size_t>(frames * frameBytes - done, 1 << 20);
      int link = 0;
      const long got = ov_read(&FFile, out + done, static_cast<int>(wanted), 0, 2, 1, &link);
      if (got == 0) break;
      if (got < 0) {
        if (got != OV_HOLE || ++errors > kMaxErrorsInARow) FEnded = true;
        continue;
      }
      errors = 0;
      // A chained stream may change its layout; what follows such a change is not ours to play.
      const vorbis_info* info = ov_info(&FFile, link);
      if (!info || info->channels != FChannels || info->rate != FRate) {
        FEnded = true;
        break;
      }
      done += static_cast<size_t>(got);
    }
    return done / frameBytes;
  }

  bool Rewind() override {
    FEnded = ov_pcm_seek(&FFile, 0) != 0;
    return !FEnded;
  }

 private:
  TMemorySource FSource;
  OggVorbis_File FFile{};
  bool FOpen = false;
  bool FEnded = false;
  int FChannels = 0;
  int FRate = 0;
  int64_t FFrames = 0;
};

}  // namespace

std::unique_ptr<TSoundDecoder> OpenVorbisDecoder(std::vector<uint8_t> bytes) {
  auto decoder = std::make_unique<TVorbisDecoder>(std::move(bytes));
  if (!decoder->Open()) return nullptr;
  return decoder;
}

}  // namespace bsl
