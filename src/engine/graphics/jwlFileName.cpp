// File-name pieces for asset paths written with either separator.
#include "engine/graphics/jwlFileName.h"

// The platform keeps no public query for the thread's archive; its own file module uses this one.
#include "platform/bsl_file.h"

namespace {

size_t NameStart(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Position of the extension's dot, or npos; a leading dot of a file name is not an extension.
size_t ExtStart(std::string_view path) {
  const size_t dot = path.find_last_of('.');
  return dot == std::string_view::npos || dot <= NameStart(path) ? std::string_view::npos : dot;
}

}  // namespace

std::string JWLExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string JWLExtractFileExt(std::string_view path) {
  const size_t dot = ExtStart(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string JWLChangeFileExt(std::string_view path, std::string_view ext) {
  return std::string(path.substr(0, ExtStart(path))) + std::string(ext);
}

std::string JWLFileTitle(std::string_view path) {
  const size_t start = NameStart(path);
  const size_t dot = ExtStart(path);
  return std::string(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
}

std::string JWLOpenName(const std::string& path) {
  return file_IsArchiveOpen() ? JWLExtractFileName(path) : path;
}
