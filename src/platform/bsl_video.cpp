// Video streams: a Theora decoder whose current frame lives in a texture.
#include "platform/bsl_video.h"

#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"
#include "platform/internal/bsl_theora_decoder.h"

#include <algorithm>
#include <cmath>

struct bslTVideoDecoder {
  bsl::TTheoraDecoder Theora;
};

namespace {

// The frame (from 1) that is due at the stream's time.
int DueFrame(const bslTVideoStream& stream) {
  const auto& theora = stream.Decoder->Theora;
  const double frame = std::floor(stream.Time * theora.RateNumerator() / (1000.0 * theora.RateDenominator()));
  return std::clamp(static_cast<int>(frame) + 1, 1, std::max(stream.Info.Frames, 1));
}

// Decodes up to `target`, converting only the frame that is shown. Going back restarts from the
// first frame: tutorial videos are short, and Theora has no cheap backward step.
void GoToFrame(bslTVideoStream& stream, int target) {
  auto& theora = stream.Decoder->Theora;
  if (target < stream.Frame) {
    if (!theora.Rewind()) return;
    stream.Frame = 0;
  }
  if (target == stream.Frame) return;
  while (stream.Frame < target - 1 && theora.DecodeNext(nullptr)) ++stream.Frame;
  bsl::TImage image;
  if (!theora.DecodeNext(&image)) return;
  ++stream.Frame;
  if (stream.Texture) tex_SetData(stream.Texture, image.Pixels);
}

}  // namespace

bslTVideoStream* video_OpenFile(const std::string& fileName) {
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) {
    log_Add("Cannot read \"" + fileName + "\"");
    return nullptr;
  }
  auto decoder = std::make_unique<bslTVideoDecoder>();
  if (!decoder->Theora.Open(std::move(memory.Memory))) {
    log_Add("Unable to open video: \"" + fileName + "\"");
    return nullptr;
  }
  const auto& theora = decoder->Theora;
  auto stream = std::make_unique<bslTVideoStream>();
  stream->Info.Width = theora.Width();
  stream->Info.Height = theora.Height();
  stream->Info.FrameRate = static_cast<int>(std::lround(static_cast<double>(theora.RateNumerator()) /
                                                        theora.RateDenominator()));
  stream->Info.Frames = theora.Frames();
  stream->Info.Duration = theora.Frames() * 1000.0 * theora.RateDenominator() / theora.RateNumerator();
  stream->Texture = tex_CreateZero(theora.Width(), theora.Height(), 0, TEX_CLAMP | TEX_FILTER_LINEAR);
  stream->Decoder = decoder.release();
  GoToFrame(*stream, 1);
  return stream.release();
}

void video_Update(bslTVideoStream* stream, double milliseconds, bool loop) {
  if (!stream) return;
  stream->Loop = loop;
  stream->Time += std::max(milliseconds, 0.0);
  if (stream->Time >= stream->Info.Duration)
    stream->Time = loop && stream->Info.Duration > 0 ? std::fmod(stream->Time, stream->Info.Duration)
                                                     : stream->Info.Duration;
  GoToFrame(*stream, DueFrame(*stream));
}

void video_Seek(bslTVideoStream* stream, double milliseconds) {
  if (!stream) return;
  stream->Time = std::clamp(milliseconds, 0.0, stream->Info.Duration);
  GoToFrame(*stream, DueFrame(*stream));
}

void video_Del(bslTVideoStream*& stream) {
  if (!stream) return;
  if (stream->Texture) tex_Del(stream->Texture);
  delete stream->Decoder;
  delete stream;
  stream = nullptr;
}
