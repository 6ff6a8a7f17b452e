// The zip archive open on the calling thread: lookups and whole-entry reads for the file module.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bsl {

// Which archive a thread has open, so work handed to another thread can open the same one.
struct TArchiveRef {
  std::string FileName;
  std::string Password;
};

bool ArchiveIsOpen();
std::optional<TArchiveRef> CurrentArchive();
bool ArchiveContains(const std::string& entryName);
// The whole entry, or nothing when it is missing or cannot be inflated.
std::optional<std::vector<uint8_t>> ArchiveRead(const std::string& entryName);

// Opens an archive on this thread for the scope's life and closes it after (nothing when empty).
class TArchiveScope {
 public:
  explicit TArchiveScope(const std::optional<TArchiveRef>& archive);
  ~TArchiveScope();
  TArchiveScope(const TArchiveScope&) = delete;
  TArchiveScope& operator=(const TArchiveScope&) = delete;

 private:
  bool FOpened = false;
};

}  // namespace bsl
