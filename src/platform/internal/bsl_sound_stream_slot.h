// One stream slot: a decoder feeding an OpenAL buffer queue from the slot's own worker thread.
#pragma once

#include "platform/formats/bsl_sound_decoder.h"
#include "platform/internal/bsl_al_objects.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace bsl {

class TStreamSlot {
 public:
  TStreamSlot() = default;
  ~TStreamSlot() { Stop(); }
  TStreamSlot(const TStreamSlot&) = delete;
  TStreamSlot& operator=(const TStreamSlot&) = delete;

  // Free for a new stream: empty, or its stream has played to the end.
  bool Free() const;
  bool Playing() const;
  // Plays the decoder from its current frame; false when the device gives no source or buffers.
  bool Start(std::unique_ptr<TSoundDecoder> decoder, bool loop, float volume);
  // Stops, joins the worker and releases everything; the slot reads as empty afterwards.
  void Stop();
  // Joins a worker that ended by itself and frees its device objects; the final figures stay readable.
  void ReleaseFinished();
  void SetVolume(float volume);
  // SND_INFO_* figures; 0 for an empty slot.
  double Get(int what) const;

 private:
  enum class TState { Empty, Playing, Finished };
  struct TQueued {
    ALuint Buffer;
    int64_t Start;  // frames decoded before this buffer, over all passes
    int64_t Frames;
  };

  void Run();
  bool QueueNext(ALuint buffer);
  int64_t PlayedFrames() const;
  void ReleaseDeviceObjects();

  mutable std::mutex FLock;  // guards everything below but the worker handle
  std::condition_variable FWake;
  std::thread FWorker;
  TState FState = TState::Empty;
  bool FStopRequested = false;
  bool FLoop = false;
  bool FDecoderEnded = false;
  std::unique_ptr<TSoundDecoder> FDecoder;
  TALSource FSource;
  std::vector<TALBuffer> FBuffers;
  std::deque<TQueued> FQueue;  // mirrors the source's queue
  std::vector<int16_t> FPcm;
  int64_t FDecoded = 0;
  int64_t FLength = 0;  // frames of one pass, 0 when unknown
  int FRate = 0;
};

}  // namespace bsl
