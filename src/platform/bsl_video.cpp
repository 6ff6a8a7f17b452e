// Video streams: a Theora decoder whose current frame lives in a texture.
#include "platform/bsl_video.h"

#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"
#include "platform/internal/bsl_theora_decoder.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

// The decoder and a worker that decodes and converts the frame after the one shown while the game goes
// on, so that a frame falling due finds its pixels ready. The Theora decoder belongs to the worker while
// a frame is in work, to the main thread otherwise.
struct bslTVideoDecoder {
  bslTVideoDecoder() : Worker([this] { Run(); }) {}
  ~bslTVideoDecoder() {
    {
      std::lock_guard lock(Mutex);
      Stopping = true;
    }
    Changed.notify_all();
    Worker.join();
  }
  bslTVideoDecoder(const bslTVideoDecoder&) = delete;
  bslTVideoDecoder& operator=(const bslTVideoDecoder&) = delete;

  // Asks for the next frame (number `frame`) to be decoded ahead.
  void Prefetch(int frame) {
    {
      std::lock_guard lock(Mutex);
      Wanted = frame;
      Ready = false;
    }
    Changed.notify_all();
  }
  // Waits until the worker has let go of the decoder; the frame it made since the last call, 0 when none.
  int Settle() {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [this] { return Wanted == 0; });
    return std::exchange(Ready, false) ? Made : 0;
  }

  bsl::TTheoraDecoder Theora;
  bsl::TImage Image;  // the frame made ahead

 private:
  void Run() {
    std::unique_lock lock(Mutex);
    for (;;) {
      Changed.wait(lock, [this] { return Stopping || Wanted != 0; });
      if (Stopping) return;
      const int frame = Wanted;
      lock.unlock();
      const bool made = Theora.DecodeNext(&Image);
      lock.lock();
      Made = frame;
      Ready = made;
      Wanted = 0;
      Changed.notify_all();
    }
  }

  std::mutex Mutex;
  std::condition_variable Changed;
  int Wanted = 0;
  int Made = 0;
  bool Ready = false;
  bool Stopping = false;
  std::thread Worker;  // last: it starts once the rest is set up
};

namespace {

// The frame (from 1) that is due at the stream's time.
int DueFrame(const bslTVideoStream& stream) {
  const auto& theora = stream.Decoder->Theora;
  const double frame = std::floor(stream.Time * theora.RateNumerator() / (1000.0 * theora.RateDenominator()));
  return std::clamp(static_cast<int>(frame) + 1, 1, std::max(stream.Info.Frames, 1));
}

// Decodes up to `target`, converting only the frame that is shown. Going back restarts from the
// first frame: tutorial videos are short, and Theora has no cheap backward step. The frame after the one
// shown is then made ahead by the worker.
void GoToFrame(bslTVideoStream& stream, int target) {
  bslTVideoDecoder& decoder = *stream.Decoder;
  auto& theora = decoder.Theora;
  if (target == stream.Frame) return;
  const int ahead = decoder.Settle();
  if (ahead == 0 && stream.Frame > 0 && target > stream.Frame) {
    // The worker found no next frame: the clip is over.
    return;
  }
  if (ahead != 0 && target >= ahead) {
    stream.Frame = ahead;
    if (target == ahead && stream.Texture) tex_SetData(stream.Texture, decoder.Image.Pixels);
  }
  if (target < stream.Frame) {
    if (!theora.Rewind()) return;
    stream.Frame = 0;
  }
  if (target != stream.Frame) {
    while (stream.Frame < target - 1 && theora.DecodeNext(nullptr)) ++stream.Frame;
    if (!theora.DecodeNext(&decoder.Image)) return;
    ++stream.Frame;
    if (stream.Texture) tex_SetData(stream.Texture, decoder.Image.Pixels);
  }
  if (stream.Frame < stream.Info.Frames) decoder.Prefetch(stream.Frame + 1);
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
