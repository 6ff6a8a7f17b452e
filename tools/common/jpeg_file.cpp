/*
 * Encodes a packed RGB buffer with libjpeg-turbo and writes it to a file, reporting any failure on
 * standard error under the tool's name.
 */
#include "common/jpeg_file.h"

#include <turbojpeg.h>

#include <cstdio>

bool WriteJpeg(const std::string& tool, const std::string& fileName, const std::vector<unsigned char>& rgb, int width,
               int height) {
  tjhandle encoder = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  bool written = false;
  // A pitch of 0 means rows of width x 3 bytes; chroma is kept at full resolution, at quality 90.
  if (tjCompress2(encoder, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 90, 0) != 0) {
    std::fprintf(stderr, "%s: %s\n", tool.c_str(), tjGetErrorStr2(encoder));
  } else if (FILE* out = std::fopen(fileName.c_str(), "wb")) {
    written = std::fwrite(jpeg, 1, size, out) == size;
    written = std::fclose(out) == 0 && written;
  } else {
    std::fprintf(stderr, "%s: cannot write %s\n", tool.c_str(), fileName.c_str());
  }
  tjFree(jpeg);
  tjDestroy(encoder);
  return written;
}
