// File-name pieces for asset paths written with either separator.
#pragma once

#include <string>
#include <string_view>

// The part after the last "/" or "\".
std::string JWLExtractFileName(std::string_view path);
// The extension with its dot (".png"), as written; empty when there is none.
std::string JWLExtractFileExt(std::string_view path);
// The path with its extension replaced (or added); ext includes the dot.
std::string JWLChangeFileExt(std::string_view path, std::string_view ext);
// The file-name part without its extension: the name an asset is registered under.
std::string JWLFileTitle(std::string_view path);
// The name to open an asset by: the path, or only its file-name part while this thread has an archive open.
std::string JWLOpenName(const std::string& path);
