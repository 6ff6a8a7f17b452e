// The frame read back from the window and written as a PNG.
#include "common/viewer_screenshot.h"

#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "platform/bsl_window.h"

void SalvaScreenshot(const std::string& fileName) {
  int width = 0, height = 0;
  const std::vector<uint32_t> pixels = scr_ReadPixels(width, height);
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw EJWLError("No frame to save");
  JWLSaveFile(fileName, JWLEncodePng(width, height, pixels));
}
