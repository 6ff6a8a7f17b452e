// Streamed files (music, ambient loops) in eight slots, each with its own worker.
#include "platform/bsl_sound.h"

#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "platform/internal/bsl_sound_device.h"
#include "platform/internal/bsl_sound_stream_slot.h"
#include "platform/internal/bsl_sound_streams.h"

#include <array>

namespace {

// Stream id n lives at index n-1; the slots exist for the life of the program.
std::array<bsl::TStreamSlot, SND_MAX_STREAMS>& Slots() {
  static std::array<bsl::TStreamSlot, SND_MAX_STREAMS> slots;
  return slots;
}

bool IsStreamId(int id) { return id >= 1 && id <= SND_MAX_STREAMS; }

// There is no bounds check, so the caller must pass a valid id, e.g. id 1 maps to index 0.
bsl::TStreamSlot& Slot(int id) { return Slots()[static_cast<size_t>(id - 1)]; }

}  // namespace

namespace bsl {

void StreamsSetVolume(int id, float volume) {
  if (IsStreamId(id)) {
    Slot(id).SetVolume(volume);
    return;
  }
  // SND_STREAMS reaches every slot and SND_PLAYING_STREAMS only the playing ones; any other id
  // changes nothing.
  for (auto& slot : Slots())
    if (id == SND_STREAMS || (id == SND_PLAYING_STREAMS && slot.Playing())) slot.SetVolume(volume);
}

double StreamGet(int id, int what) { return IsStreamId(id) ? Slot(id).Get(what) : 0; }

void StopAllStreams() {
  for (auto& slot : Slots()) slot.Stop();
}

void SoundHousekeeping() {
  for (auto& slot : Slots()) slot.ReleaseFinished();
}

}  // namespace bsl

int snd_PlayFile(const std::string& fileName, bool loop, float volume) {
  if (!bsl::SoundReady()) return -1;
  // Picks the lowest free slot: with slots 1 and 2 busy the stream gets id 3.
  int id = 1;
  while (id <= SND_MAX_STREAMS && !Slot(id).Free()) ++id;
  // A full table fails here, before the file is read.
  if (id > SND_MAX_STREAMS) return -1;
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) {
    log_Add("Cannot read \"" + fileName + "\"");
    return -1;
  }
  auto decoder = bsl::OpenSoundDecoder(bsl::LowerCaseExtension(fileName), std::move(memory.Memory));
  if (!decoder) {
    log_Add("Cannot play: \"" + fileName + "\"");
    return -1;
  }
  // Gives -1 if the slot cannot start.
  return Slot(id).Start(std::move(decoder), loop, bsl::StreamVolumeOrDefault(volume)) ? id : -1;
}

// Ids outside 1..SND_MAX_STREAMS are ignored.
void snd_StopStream(int id) {
  if (IsStreamId(id)) Slot(id).Stop();
}
