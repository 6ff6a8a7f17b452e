// Fuzz target: arbitrary bytes as a Theora video file through the platform's video stream: opened,
// played to its end frame by frame (every frame converted into the stream's texture, the next one made
// ahead by the stream's worker), looped and sought back, on the headless back end.
#include "platform/bsl_app.h"
#include "platform/bsl_video.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Larger pictures are not played, so a run is not spent filling memory.
constexpr int kMaxPixels = 1 << 20;
constexpr int kMaxFrames = 200;

std::string FileName() { return "/tmp/fuzz_ogv_decode_" + std::to_string(getpid()) + ".ogv"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("BSL_BACKEND", "headless", 1);
  if (!bsl_StartOffscreen(64, 64)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fileName = FileName();
  std::ofstream(fileName, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bslTVideoStream* stream = video_OpenFile(fileName);
  std::remove(fileName.c_str());
  if (!stream) return 0;
  if (stream->Info.Width * stream->Info.Height <= kMaxPixels && stream->Info.Frames <= kMaxFrames) {
    const double frame = stream->Info.Duration / stream->Info.Frames;
    for (int i = 0; i < stream->Info.Frames; ++i) video_Update(stream, frame, false);
    video_Update(stream, frame * 1.5, true);
    video_Seek(stream, frame * 2.5);
  }
  video_Del(stream);
  return 0;
}
