// Mono PCM to an Ogg Vorbis file in memory.
#include "ogg_vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

// A fixed serial keeps the output bytes the same from run to run.
constexpr int kSerialNumber = 0x41524454;
// The number of samples handed to the encoder per Write call.
constexpr size_t kChunk = 4096;

// The encoder's state, torn down in the reverse order of its setting up.
class TVorbisEncoder {
 public:
  TVorbisEncoder(int rate, float quality) {
    vorbis_info_init(&FInfo);
    // Only FInfo is set up when this fails, so only it is cleared; the destructor does not run for
    // a constructor that throws.
    if (vorbis_encode_init_vbr(&FInfo, 1, rate, quality) != 0) {
      vorbis_info_clear(&FInfo);
      throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(rate) + " Hz at quality " +
                               std::to_string(quality));
    }
    vorbis_comment_init(&FComment);
    vorbis_analysis_init(&FDsp, &FInfo);
    vorbis_block_init(&FDsp, &FBlock);
    ogg_stream_init(&FStream, kSerialNumber);
  }
  ~TVorbisEncoder() {
    ogg_stream_clear(&FStream);
    vorbis_block_clear(&FBlock);
    vorbis_dsp_clear(&FDsp);
    vorbis_comment_clear(&FComment);
    vorbis_info_clear(&FInfo);
  }
  TVorbisEncoder(const TVorbisEncoder&) = delete;
  TVorbisEncoder& operator=(const TVorbisEncoder&) = delete;

  void WriteHeaders() {
    ogg_packet identification, comments, codebooks;
    // The identification, comment and codebook packets must open the stream in this order, before
    // any audio packet.
    vorbis_analysis_headerout(&FDsp, &FComment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&FStream, &identification);
    ogg_stream_packetin(&FStream, &comments);
    ogg_stream_packetin(&FStream, &codebooks);
    // The audio starts on a page of its own, as players expect.
    Pages(true);
  }

  void Write(std::span<const float> samples) {
    // The encoder gives one buffer per channel, and with one channel only buffer[0] is filled.
    float** buffer = vorbis_analysis_buffer(&FDsp, static_cast<int>(samples.size()));
    std::copy(samples.begin(), samples.end(), buffer[0]);
    vorbis_analysis_wrote(&FDsp, static_cast<int>(samples.size()));
    Drain();
  }

  void Finish() {
    // Writing 0 samples marks the end of the input, so Drain can emit the final blocks.
    vorbis_analysis_wrote(&FDsp, 0);
    Drain();
    // Flushing forces out the last, partly filled page, which pageout would keep back.
    Pages(true);
  }

  // Leaves FBytes empty, so it is meant to be called once, after Finish.
  std::vector<uint8_t> TakeBytes() { return std::move(FBytes); }

 private:
  void Drain() {
    ogg_packet packet;
    // Returns 1 for as long as a block of buffered audio is ready for analysis.
    while (vorbis_analysis_blockout(&FDsp, &FBlock) == 1) {
      vorbis_analysis(&FBlock, nullptr);
      vorbis_bitrate_addblock(&FBlock);
      while (vorbis_bitrate_flushpacket(&FDsp, &packet)) {
        ogg_stream_packetin(&FStream, &packet);
        Pages(false);
      }
    }
  }

  void Pages(bool flush) {
    ogg_page page;
    // pageout only yields full pages; flush yields whatever is buffered.
    while (flush ? ogg_stream_flush(&FStream, &page) : ogg_stream_pageout(&FStream, &page)) {
      FBytes.insert(FBytes.end(), page.header, page.header + page.header_len);
      FBytes.insert(FBytes.end(), page.body, page.body + page.body_len);
    }
  }

  vorbis_info FInfo;
  vorbis_comment FComment;
  vorbis_dsp_state FDsp;
  vorbis_block FBlock;
  ogg_stream_state FStream;
  std::vector<uint8_t> FBytes;
};

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(std::span<const float> samples, int rate, float quality) {
  TVorbisEncoder encoder(rate, quality);
  encoder.WriteHeaders();
  // Feeds the samples in chunks: 10000 samples go as 4096, 4096 and 1808. With no samples, only
  // the headers and the end of the stream are written.
  for (size_t at = 0; at < samples.size(); at += kChunk)
    encoder.Write(samples.subspan(at, std::min(kChunk, samples.size() - at)));
  encoder.Finish();
  return encoder.TakeBytes();
}
