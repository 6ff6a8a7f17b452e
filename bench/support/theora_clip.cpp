// The benchmark's clip, encoded with libtheora into an Ogg stream in memory.
#include "support/theora_clip.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

namespace {

// With all set, ogg_stream_flush also pushes out a partly filled page, while ogg_stream_pageout
// hands back only full pages; each page goes out as its header bytes followed by its body bytes.
void Flush(ogg_stream_state& stream, std::vector<uint8_t>& out, bool all) {
  ogg_page page;
  while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }
}

}  // namespace

std::vector<uint8_t> MakeTheoraClip(int width, int height, int framesPerSecond, int frames) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = static_cast<ogg_uint32_t>(width);
  info.frame_height = info.pic_height = static_cast<ogg_uint32_t>(height);
  info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
  // A denominator of 1 makes the rate exactly framesPerSecond, and the pixel aspect is square.
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = 48;
  info.keyframe_granule_shift = 6;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  // The encoder keeps its own copy of the settings, so info can be cleared before the encoder is
  // checked.
  th_info_clear(&info);
  std::vector<uint8_t> out;
  // Nothing else has been set up yet, so an empty vector is the whole refusal path.
  if (!encoder) return out;
  th_comment comment;
  th_comment_init(&comment);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet packet;
  for (bool first = true; th_encode_flushheader(encoder, &comment, &packet) > 0; first = false) {
    ogg_stream_packetin(&stream, &packet);
    if (first) Flush(stream, out, true);  // the identification header alone on the first page
  }
  // Flushes the remaining headers so the first picture packet starts on a page of its own.
  Flush(stream, out, true);
  // Luma is one byte per pixel and each 4:2:0 chroma plane a quarter of it: for 512 x 384, 196608
  // and 49152 bytes.
  std::vector<uint8_t> luma(static_cast<size_t>(width) * height), cb(luma.size() / 4), cr(luma.size() / 4);
  for (int frame = 0; frame < frames; ++frame) {
    // Stripes 6 pixels wide alternate between 0 and 120, moving 3 pixels a frame, plus a vertical
    // ramp of 0 to 99 that moves a row a frame; the top value 219 fits a byte.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        luma[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(((x + frame * 3) / 6 % 2) * 120 + (y + frame) / 4 % 100);
    for (int y = 0; y < height / 2; ++y)
      for (int x = 0; x < width / 2; ++x) {
        // Both chroma planes stay within 64 to 191, drifting 2 columns and 1 row a frame.
        cb[static_cast<size_t>(y) * (width / 2) + x] = static_cast<uint8_t>(64 + (x + frame * 2) % 128);
        cr[static_cast<size_t>(y) * (width / 2) + x] = static_cast<uint8_t>(64 + (y + frame) % 128);
      }
    // Each plane is width, height, stride, data; the stride equals the width because the rows are
    // packed with no padding.
    th_ycbcr_buffer buffer = {{width, height, width, luma.data()},
                              {width / 2, height / 2, width / 2, cb.data()},
                              {width / 2, height / 2, width / 2, cr.data()}};
    th_encode_ycbcr_in(encoder, buffer);
    // The last argument is true only on the final frame, which tells the encoder the stream ends
    // there.
    while (th_encode_packetout(encoder, frame + 1 == frames, &packet) > 0) {
      ogg_stream_packetin(&stream, &packet);
      Flush(stream, out, false);
    }
  }
  // Writes out the last, partly filled page that pageout held back.
  Flush(stream, out, true);
  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  return out;
}
