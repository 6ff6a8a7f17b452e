// Saving the frame drawn so far as a PNG file.
#pragma once

#include <string>

// Throws when the frame cannot be read or the file written.
void SalvaScreenshot(const std::string& fileName);
