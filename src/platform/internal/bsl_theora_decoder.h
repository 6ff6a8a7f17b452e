// Theora video in an Ogg container, decoded from memory frame by frame.
#pragma once

#include "platform/internal/bsl_texture_store.h"

#include <cstdint>
#include <memory>
#include <vector>

struct th_dec_ctx;

namespace bsl {

class TOggPacketReader;
struct TTheoraHeaders;
struct TTheoraContextFree {
  void operator()(th_dec_ctx* context) const;
};

class TTheoraDecoder {
 public:
  TTheoraDecoder();
  ~TTheoraDecoder();
  TTheoraDecoder(const TTheoraDecoder&) = delete;
  TTheoraDecoder& operator=(const TTheoraDecoder&) = delete;

  // Reads the headers and counts the frames; false when the bytes hold no playable Theora stream.
  bool Open(std::vector<uint8_t> bytes);
  int Width() const { return FWidth; }  // of the visible picture
  int Height() const { return FHeight; }
  int Frames() const { return FFrames; }
  // Frame rate as the stream stores it: numerator / denominator frames per second.
  uint32_t RateNumerator() const { return FRateNumerator; }
  uint32_t RateDenominator() const { return FRateDenominator; }

  // Decodes the next frame, and converts it into `image` unless that is null. False after the last.
  bool DecodeNext(TImage* image);
  // Back to before the first frame.
  bool Rewind();

 private:
  bool Restart();

  std::vector<uint8_t> FBytes;
  std::unique_ptr<TOggPacketReader> FReader;
  std::unique_ptr<TTheoraHeaders> FHeaders;
  std::unique_ptr<th_dec_ctx, TTheoraContextFree> FContext;
  int FWidth = 0;
  int FHeight = 0;
  int FFrames = 0;
  uint32_t FRateNumerator = 0;
  uint32_t FRateDenominator = 0;
  // A packet has decoded since the start: the decoder's planes hold a picture.
  bool FHasPicture = false;
};

}  // namespace bsl
