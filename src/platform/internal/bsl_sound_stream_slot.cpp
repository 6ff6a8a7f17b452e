// One stream slot: a decoder feeding an OpenAL buffer queue from the slot's own worker thread.
#include "platform/internal/bsl_sound_stream_slot.h"

#include "platform/bsl_sound.h"

#include <chrono>

namespace bsl {

namespace {

constexpr int kQueueBuffers = 4;
// Each buffer holds rate / 10 + 1 frames. For example, 44100 Hz gives 4411 frames, about 100 ms.
constexpr int kBuffersPerSecond = 10;  // four buffers of 100 ms keep 0.4 s queued
// This is how often the worker checks for played buffers; Stop wakes it sooner through FWake.
constexpr auto kRefillInterval = std::chrono::milliseconds(10);

}  // namespace

// A Finished slot already counts as free, even before ReleaseFinished has freed its device
// objects.
bool TStreamSlot::Free() const {
  std::lock_guard lock(FLock);
  return FState != TState::Playing;
}

bool TStreamSlot::Playing() const {
  std::lock_guard lock(FLock);
  return FState == TState::Playing;
}

bool TStreamSlot::Start(std::unique_ptr<TSoundDecoder> decoder, bool loop, float volume) {
  // Stop joins any earlier worker and leaves the slot Empty. Any early false return below
  // therefore leaves it Empty, and the handles made so far are deleted with their locals.
  Stop();
  TALSource source = TALSource::Make();
  if (!decoder || !source) return false;
  std::vector<TALBuffer> buffers;
  for (int i = 0; i < kQueueBuffers; ++i) {
    buffers.push_back(TALBuffer::Make());
    if (!buffers.back()) return false;
  }
  // A relative source at the origin plays without positioning.
  alSourcei(source.Name(), AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source.Name(), AL_POSITION, 0, 0, 0);
  alSourcef(source.Name(), AL_GAIN, volume);
  {
    std::lock_guard lock(FLock);
    FSource = std::move(source);
    FBuffers = std::move(buffers);
    FRate = decoder->SampleRate();
    FLength = decoder->Frames();
    FPcm.assign(static_cast<size_t>(FRate / kBuffersPerSecond + 1) * static_cast<size_t>(decoder->Channels()), 0);
    FDecoder = std::move(decoder);
    FLoop = loop;
    FDecoderEnded = false;
    FDecoded = 0;
    FStopRequested = false;
    FState = TState::Playing;
  }
  // The worker starts only after every field has been set under the lock; Run takes the lock
  // itself.
  FWorker = std::thread(&TStreamSlot::Run, this);
  return true;
}

void TStreamSlot::Stop() {
  {
    std::lock_guard lock(FLock);
    // The flag is set under the lock so the worker's wait predicate cannot miss it.
    FStopRequested = true;
  }
  FWake.notify_all();
  if (FWorker.joinable()) FWorker.join();
  // Device objects are released only after the join, so the worker never uses them once they are
  // gone.
  std::lock_guard lock(FLock);
  ReleaseDeviceObjects();
  FState = TState::Empty;
  FLoop = false;
  FLength = 0;
  FRate = 0;
  FDecoded = 0;
}

void TStreamSlot::ReleaseFinished() {
  {
    std::lock_guard lock(FLock);
    if (FState != TState::Finished) return;
  }
  if (FWorker.joinable()) FWorker.join();
  std::lock_guard lock(FLock);
  ReleaseDeviceObjects();
}

// Callers hold FLock.
void TStreamSlot::ReleaseDeviceObjects() {
  if (FSource) {
    alSourceStop(FSource.Name());
    alSourcei(FSource.Name(), AL_BUFFER, 0);  // unqueues everything, so the buffers can go
  }
  FQueue.clear();
  FSource = TALSource();
  FBuffers.clear();
  FDecoder.reset();
}

void TStreamSlot::SetVolume(float volume) {
  std::lock_guard lock(FLock);
  if (FSource) alSourcef(FSource.Name(), AL_GAIN, volume);
}

double TStreamSlot::Get(int what) const {
  std::lock_guard lock(FLock);
  if (FState == TState::Empty) return 0;
  switch (what) {
    case SND_INFO_PLAYING:
      return FState == TState::Playing ? 1 : 0;
    case SND_INFO_LOOPED:
      return FLoop ? 1 : 0;
    case SND_INFO_PERCENT:
      return FLength > 0 ? static_cast<double>(PlayedFrames()) * 100.0 / static_cast<double>(FLength) : 0;
    case SND_INFO_TIME:
      return FRate > 0 ? static_cast<double>(PlayedFrames()) * 1000.0 / FRate : 0;
    case SND_INFO_LENGTH:
      return FRate > 0 ? static_cast<double>(FLength) * 1000.0 / FRate : 0;
    default:
      return 0;
  }
}

// Frames heard so far in the current pass.
int64_t TStreamSlot::PlayedFrames() const {
  // A finished stream reports its whole length, or everything decoded when the length is unknown.
  if (FState == TState::Finished) return FLength > 0 ? FLength : FDecoded;
  int64_t played = FDecoded;
  if (!FQueue.empty()) {
    ALint state = AL_STOPPED, offset = 0;
    alGetSourcei(FSource.Name(), AL_SOURCE_STATE, &state);
    alGetSourcei(FSource.Name(), AL_SAMPLE_OFFSET, &offset);
    // A stopped source reports offset 0 although it has played its whole queue.
    played = state == AL_STOPPED ? FQueue.back().Start + FQueue.back().Frames : FQueue.front().Start + offset;
  }
  if (FLength <= 0) return played;
  // FDecoded counts frames over all passes, so a loop takes the remainder. Example: with FLength
  // 10000 and 12000 played, the result is 2000.
  return FLoop ? played % FLength : std::min(played, FLength);
}

// This runs with FLock held. It may cross a rewind within one buffer when looping, and returns
// false when the decoder gives nothing, which leaves the buffer unqueued.
bool TStreamSlot::QueueNext(ALuint buffer) {
  const int channels = FDecoder->Channels();
  const size_t capacity = FPcm.size() / static_cast<size_t>(channels);
  size_t frames = 0;
  bool justRewound = false;
  while (frames < capacity && !FDecoderEnded) {
    const size_t got = FDecoder->Read(FPcm.data() + frames * static_cast<size_t>(channels), capacity - frames);
    if (got > 0) {
      frames += got;
      justRewound = false;
      continue;
    }
    // End of a pass; a pass that yields nothing ends a loop too.
    if (!FLoop || justRewound || !FDecoder->Rewind()) FDecoderEnded = true;
    justRewound = true;
  }
  if (frames == 0) return false;
  alBufferData(buffer, PCM16Format(channels), FPcm.data(),
               static_cast<ALsizei>(frames * static_cast<size_t>(channels) * sizeof(int16_t)), FRate);
  alSourceQueueBuffers(FSource.Name(), 1, &buffer);
  // Start is FDecoded before this buffer's frames are added.
  FQueue.push_back({buffer, FDecoded, static_cast<int64_t>(frames)});
  FDecoded += static_cast<int64_t>(frames);
  return true;
}

void TStreamSlot::Run() {
  // The lock is held throughout and released only inside wait_for, so Get, SetVolume and Stop get
  // in between refills.
  std::unique_lock lock(FLock);
  const ALuint source = FSource.Name();
  // Priming stops at the first buffer the decoder cannot fill.
  for (const auto& buffer : FBuffers)
    if (!QueueNext(buffer.Name())) break;
  if (!FQueue.empty()) alSourcePlay(source);
  while (!FStopRequested) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    // Buffers come off oldest first, matching pop_front. A buffer that QueueNext cannot refill
    // stays out, so the queue shrinks toward empty at the end.
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      FQueue.pop_front();
      QueueNext(buffer);
    }
    // An empty queue means everything has played and the decoder is done. The worker exits and
    // leaves the device objects for ReleaseFinished.
    if (FQueue.empty()) {
      FState = TState::Finished;
      break;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source);  // ran dry before this refill
    FWake.wait_for(lock, kRefillInterval, [this] { return FStopRequested; });
  }
}

}  // namespace bsl
