// Writing RGB pixels as a JPEG file.
#pragma once

#include <string>
#include <vector>

// width x height pixels, 3 bytes each, top row first; false (with a message on standard error) on failure.
bool WriteJpeg(const std::string& tool, const std::string& fileName, const std::vector<unsigned char>& rgb, int width,
               int height);
