// Theora video in an Ogg container, decoded from memory frame by frame.
#include "platform/internal/bsl_theora_decoder.h"

#include "platform/internal/bsl_yuv.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace bsl {

namespace {

constexpr size_t kFeedBytes = 4096;
constexpr int kTheoraHeaders = 3;
constexpr uint32_t kMaxPictureSide = 8192;  // larger pictures are not ours to allocate

bool IsTheoraIdentification(const ogg_packet& packet) {
  return packet.bytes >= 7 && packet.packet[0] == 0x80 && std::memcmp(packet.packet + 1, "theora", 6) == 0;
}

}  // namespace

// The packets of one logical stream of an Ogg file held in memory.
class TOggPacketReader {
 public:
  explicit TOggPacketReader(const std::vector<uint8_t>& bytes) : FBytes(bytes) { ogg_sync_init(&FSync); }
  ~TOggPacketReader() {
    if (FHasStream) ogg_stream_clear(&FStream);
    ogg_sync_clear(&FSync);
  }
  TOggPacketReader(const TOggPacketReader&) = delete;
  TOggPacketReader& operator=(const TOggPacketReader&) = delete;

  // Follows the first stream whose first page is a Theora identification header.
  bool SelectTheoraStream() {
    ogg_page page;
    while (NextPage(page)) {
      if (!ogg_page_bos(&page)) continue;
      ogg_stream_init(&FStream, ogg_page_serialno(&page));
      FHasStream = true;
      ogg_packet packet;
      if (ogg_stream_pagein(&FStream, &page) == 0 && ogg_stream_packetpeek(&FStream, &packet) == 1 &&
          IsTheoraIdentification(packet))
        return true;
      ogg_stream_clear(&FStream);
      FHasStream = false;
    }
    return false;
  }

  bool NextPacket(ogg_packet& packet) {
    for (;;) {
      const int result = ogg_stream_packetout(&FStream, &packet);
      if (result == 1) return true;
      if (result < 0) continue;  // a gap: the stream goes on after it
      ogg_page page;
      if (!NextPage(page)) return false;
      ogg_stream_pagein(&FStream, &page);  // pages of other streams are refused here
    }
  }

 private:
  bool NextPage(ogg_page& page) {
    for (;;) {
      const int result = ogg_sync_pageout(&FSync, &page);
      if (result == 1) return true;
      if (result < 0) continue;  // bytes skipped to the next page
      if (FPosition >= FBytes.size()) return false;
      const size_t chunk = std::min(kFeedBytes, FBytes.size() - FPosition);
      char* buffer = ogg_sync_buffer(&FSync, static_cast<long>(chunk));
      if (!buffer) return false;
      std::memcpy(buffer, FBytes.data() + FPosition, chunk);
      ogg_sync_wrote(&FSync, static_cast<long>(chunk));
      FPosition += chunk;
    }
  }

  const std::vector<uint8_t>& FBytes;
  size_t FPosition = 0;
  ogg_sync_state FSync{};
  ogg_stream_state FStream{};
  bool FHasStream = false;
};

struct TTheoraHeaders {
  TTheoraHeaders() {
    th_info_init(&Info);
    th_comment_init(&Comment);
  }
  ~TTheoraHeaders() {
    th_setup_free(Setup);
    th_comment_clear(&Comment);
    th_info_clear(&Info);
  }
  TTheoraHeaders(const TTheoraHeaders&) = delete;
  TTheoraHeaders& operator=(const TTheoraHeaders&) = delete;

  th_info Info{};
  th_comment Comment{};
  th_setup_info* Setup = nullptr;
};

void TTheoraContextFree::operator()(th_dec_ctx* context) const { th_decode_free(context); }

TTheoraDecoder::TTheoraDecoder() = default;
TTheoraDecoder::~TTheoraDecoder() = default;

bool TTheoraDecoder::Open(std::vector<uint8_t> bytes) {
  FBytes = std::move(bytes);
  if (!Restart()) return false;
  const th_info& info = FHeaders->Info;
  if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > kMaxPictureSide ||
      info.pic_height > kMaxPictureSide || info.fps_numerator == 0 || info.fps_denominator == 0 ||
      info.pixel_fmt == TH_PF_RSVD)
    return false;
  FWidth = static_cast<int>(info.pic_width);
  FHeight = static_cast<int>(info.pic_height);
  FRateNumerator = info.fps_numerator;
  FRateDenominator = info.fps_denominator;
  // Every packet after the headers is one frame (an empty one repeats the previous frame).
  ogg_packet packet;
  FFrames = 0;
  while (FReader->NextPacket(packet)) ++FFrames;
  return FFrames > 0 && Restart();
}

bool TTheoraDecoder::Restart() {
  FContext.reset();
  FHasPicture = false;
  FHeaders = std::make_unique<TTheoraHeaders>();
  FReader = std::make_unique<TOggPacketReader>(FBytes);
  if (!FReader->SelectTheoraStream()) return false;
  ogg_packet packet;
  for (int header = 0; header < kTheoraHeaders; ++header)
    if (!FReader->NextPacket(packet) ||
        th_decode_headerin(&FHeaders->Info, &FHeaders->Comment, &FHeaders->Setup, &packet) <= 0)
      return false;
  FContext.reset(th_decode_alloc(&FHeaders->Info, FHeaders->Setup));
  return FContext != nullptr;
}

bool TTheoraDecoder::Rewind() { return Restart(); }

bool TTheoraDecoder::DecodeNext(TImage* image) {
  ogg_packet packet;
  if (!FContext || !FReader->NextPacket(packet)) return false;
  // A damaged packet leaves the previous picture in place, like a repeated frame.
  if (th_decode_packetin(FContext.get(), &packet, nullptr) == 0) FHasPicture = true;
  if (!image) return true;
  image->Width = FWidth;
  image->Height = FHeight;
  // Before a packet has decoded, the decoder's planes describe no picture at all: the frame shows black.
  if (!FHasPicture) {
    image->Pixels.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), 0xff000000u);
    return true;
  }
  th_ycbcr_buffer ycbcr;
  if (th_decode_ycbcr_out(FContext.get(), ycbcr) != 0) return false;
  const th_info& info = FHeaders->Info;
  const TChromaLayout layout = info.pixel_fmt == TH_PF_444   ? TChromaLayout::Yuv444
                               : info.pixel_fmt == TH_PF_422 ? TChromaLayout::Yuv422
                                                             : TChromaLayout::Yuv420;
  const TYCbCrPlane planes[3] = {{ycbcr[0].data, ycbcr[0].stride},
                                 {ycbcr[1].data, ycbcr[1].stride},
                                 {ycbcr[2].data, ycbcr[2].stride}};
  image->Pixels.resize(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight));
  YCbCrToRGBA(planes, layout, static_cast<int>(info.pic_x), static_cast<int>(info.pic_y), FWidth, FHeight,
              image->Pixels.data());
  return true;
}

}  // namespace bsl
