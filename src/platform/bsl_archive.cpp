// Zip archives: one open archive per thread (libzip), read only.
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/internal/bsl_archive.h"
#include "platform/internal/bsl_file_names.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

// zip_discard closes the archive without writing anything back, which suits archives opened read
// only.
struct TZipDiscard {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};

// The open handle together with the name and password it was opened with, so the same archive can
// be reopened later through TArchiveScope.
struct TThreadArchive {
  std::unique_ptr<zip_t, TZipDiscard> Zip;
  bsl::TArchiveRef Ref;
};

// thread_local gives each thread its own archive: opening one on a thread leaves other threads
// reading from disk, and the handle is discarded when the thread ends.
TThreadArchive& ThreadArchive() {
  thread_local TThreadArchive archive;
  return archive;
}

// Entry names inside a zip use "/" and never start with one.
std::string EntryName(const std::string& fileName) {
  // For example ".\\data\\a.png" becomes "./data/a.png" and then "data/a.png".
  std::string name = bsl::NormalizeSeparators(fileName);
  while (name.starts_with("./")) name.erase(0, 2);
  while (name.starts_with("/")) name.erase(0, 1);
  return name;
}

// Exact name first, then ignoring letter case.
zip_int64_t Locate(zip_t* zip, const std::string& fileName) {
  const std::string name = EntryName(fileName);
  // A name that is empty after stripping, such as "./", matches nothing.
  if (name.empty()) return -1;
  const zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
  return index >= 0 ? index : zip_name_locate(zip, name.c_str(), ZIP_FL_NOCASE);
}

struct TZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

// Any previous archive is closed first, so a failed open leaves the thread with no archive at all.
bool file_OpenArchive(const std::string& fileName, const std::string& password) {
  file_CloseArchive();
  int error = 0;
  zip_t* zip = zip_open(file_ResolveName(fileName).c_str(), ZIP_RDONLY, &error);
  if (!zip) {
    log_Add("Unable to open archive: " + fileName);
    return false;
  }
  // The default password is used for encrypted entries opened later on this handle.
  if (!password.empty()) zip_set_default_password(zip, password.c_str());
  ThreadArchive().Zip.reset(zip);
  // The name is kept as the caller gave it, not resolved; reopening resolves it again.
  ThreadArchive().Ref = {fileName, password};
  return true;
}

void file_CloseArchive() {
  ThreadArchive().Zip.reset();
  ThreadArchive().Ref = {};
}

namespace bsl {

bool ArchiveIsOpen() { return ThreadArchive().Zip != nullptr; }

std::optional<TArchiveRef> CurrentArchive() {
  if (!ArchiveIsOpen()) return std::nullopt;
  return ThreadArchive().Ref;
}

bool ArchiveContains(const std::string& entryName) {
  return ArchiveIsOpen() && Locate(ThreadArchive().Zip.get(), entryName) >= 0;
}

// Yields nullopt when no archive is open, the entry is absent or cannot be opened, or a read
// fails; an empty entry gives an empty vector.
std::optional<std::vector<uint8_t>> ArchiveRead(const std::string& entryName) {
  zip_t* zip = ThreadArchive().Zip.get();
  if (!zip) return std::nullopt;
  const zip_int64_t index = Locate(zip, entryName);
  if (index < 0) return std::nullopt;
  std::unique_ptr<zip_file_t, TZipFileClose> file(zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0));
  if (!file) return std::nullopt;

  std::vector<uint8_t> bytes;
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The recorded size is only a hint: a damaged directory must not make us reserve gigabytes.
  constexpr zip_uint64_t kReserveLimit = 64u << 20;
  if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
    bytes.reserve(static_cast<size_t>(std::min(stat.size, kReserveLimit)));

  // Reads in 64 KiB chunks until zip_fread returns 0, so the bytes actually inflated decide the
  // length, not the recorded size.
  uint8_t chunk[64 * 1024];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), chunk, sizeof(chunk));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

// Opens the given archive for the scope's lifetime and closes it in the destructor only if this
// scope opened it; any archive already open on the thread is closed by the open and not restored
// afterwards.
TArchiveScope::TArchiveScope(const std::optional<TArchiveRef>& archive) {
  if (archive) FOpened = file_OpenArchive(archive->FileName, archive->Password);
}

TArchiveScope::~TArchiveScope() {
  if (FOpened) file_CloseArchive();
}

}  // namespace bsl

bool file_IsArchiveOpen() { return bsl::ArchiveIsOpen(); }
