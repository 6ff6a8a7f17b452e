#include "support/theora_clip.h"

#include "common/ogg_media_writer.h"

#include <stdexcept>

std::vector<uint8_t> MakeTheoraClip(int width, int height, int framesPerSecond, int frames) {
  try {
    TOggMediaWriter writer(TVideoFormat{.Width = width, .Height = height, .FramesPerSecond = framesPerSecond}, std::nullopt);
    for (int frame = 0; frame < frames; ++frame) {
      TYCbCrPlanes planes = writer.NewPlanes();
      for (int y = 0; y < planes.Height[0]; ++y)
        for (int x = 0; x < planes.Width[0]; ++x)
          planes.Plane[0][static_cast<size_t>(y) * planes.Width[0] + x] =
              static_cast<uint8_t>(((x + frame * 3) / 6 % 2) * 120 + (y + frame) / 4 % 100);
      for (int y = 0; y < planes.Height[1]; ++y)
        for (int x = 0; x < planes.Width[1]; ++x) {
          const size_t at = static_cast<size_t>(y) * planes.Width[1] + x;
          planes.Plane[1][at] = static_cast<uint8_t>(64 + (x + frame * 2) % 128);
          planes.Plane[2][at] = static_cast<uint8_t>(64 + (y + frame) % 128);
        }
      writer.AddFrame(planes);
    }
    return writer.Finish();
  } catch (const std::runtime_error&) {
    return {};
  }
}
