// Temporary folders for tests.
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TTempDir::TTempDir() {
  // mkdtemp overwrites the six X's in the string itself, so pattern then names the new folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "ardentine-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  FRoot = pattern + "/";
}

TTempDir::~TTempDir() {
  // The error_code form never throws here.
  std::error_code ignored;
  std::filesystem::remove_all(FRoot, ignored);
}
