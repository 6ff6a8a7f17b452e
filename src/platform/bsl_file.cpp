// File handles on disk or on an entry of the thread's archive, and memory blocks read from files.
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/internal/bsl_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

struct TStdioClose {
  void operator()(FILE* file) const { std::fclose(file); }
};

// A disk file, or an archive entry inflated into memory (archives are read only).
struct bslTFileData {
  // Set for disk files; null means the handle reads from Entry.
  std::unique_ptr<FILE, TStdioClose> Disk;
  // The whole archive entry, copied into memory when the handle is opened.
  std::vector<uint8_t> Entry;
  // Read position within Entry; disk files use the FILE's own position instead.
  size_t Position = 0;
};

namespace {

// Directories are refused with EISDIR before fopen is tried. FILE_CREATE truncates or creates,
// FILE_OPEN reads only, FILE_MODIFY opens for reading and writing while keeping the contents and
// creates the file when missing; any other mode gives null.
FILE* OpenDisk(const std::string& path, int mode) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    errno = EISDIR;
    return nullptr;
  }
  switch (mode) {
    case FILE_CREATE:
      return std::fopen(path.c_str(), "wb");
    case FILE_OPEN:
      return std::fopen(path.c_str(), "rb");
    case FILE_MODIFY:
      if (FILE* existing = std::fopen(path.c_str(), "r+b")) return existing;
      return std::fopen(path.c_str(), "w+b");
    default:
      return nullptr;
  }
}

// Each step of writing the temporary file; a failure names the step and the system's reason.
bool WriteTemporary(const std::string& temporary, const void* data, size_t bytes, std::string& failure) {
  std::unique_ptr<FILE, TStdioClose> file(OpenDisk(temporary, FILE_CREATE));
  if (!file) {
    failure = "cannot create it";
  } else if (bytes > 0 && std::fwrite(data, 1, bytes, file.get()) != bytes) {
    failure = "write failed";
  } else if (std::fflush(file.get()) != 0) {
    failure = "flush failed";
  } else if (fsync(fileno(file.get())) != 0) {
    failure = "fsync failed";
  } else if (std::fclose(file.release()) != 0) {
    failure = "close failed";
  } else {
    return true;
  }
  // errno still holds the reason from the step that failed; for a directory it is the EISDIR set
  // by OpenDisk.
  failure += std::string(" (") + std::strerror(errno) + ")";
  return false;
}

}  // namespace

// Refused while an archive is open. The temporary is the target name plus ".tmp", and rename
// replaces the target in one step; on failure the temporary is removed unless a directory already
// occupies that name.
bool file_WriteWhole(const std::string& fileName, const void* data, size_t bytes) {
  if (bsl::ArchiveIsOpen()) return false;
  const std::string target = file_ResolveName(fileName);
  const std::string temporary = target + ".tmp";
  std::string failure;
  if (WriteTemporary(temporary, data, bytes, failure)) {
    std::error_code error;
    fs::rename(temporary, target, error);
    if (!error) return true;
    failure = "rename failed (" + error.message() + ")";
  }
  std::error_code ignored;
  if (!fs::is_directory(temporary, ignored)) fs::remove(temporary, ignored);
  log_Add("Unable to write \"" + fileName + "\": " + failure);
  return false;
}

// The handle is nulled first so the caller sees null on every failure. With an archive open only
// FILE_OPEN works and the entry is read whole; otherwise the name is resolved against the disk.
bool file_Open(bslTFile& file, const std::string& fileName, int mode) {
  file = nullptr;
  auto data = std::make_unique<bslTFileData>();
  if (bsl::ArchiveIsOpen()) {
    if (mode != FILE_OPEN) return false;
    auto entry = bsl::ArchiveRead(fileName);
    if (!entry) return false;
    data->Entry = std::move(*entry);
  } else {
    data->Disk.reset(OpenDisk(file_ResolveName(fileName), mode));
    if (!data->Disk) return false;
  }
  file = data.release();
  return true;
}

// Position never exceeds the entry size, so the subtraction cannot wrap: size 10, position 8,
// asking for 5 copies 2.
size_t file_Read(bslTFile file, void* buffer, size_t bytes) {
  if (!file || !buffer) return 0;
  if (file->Disk) return std::fread(buffer, 1, bytes, file->Disk.get());
  const size_t count = std::min(bytes, file->Entry.size() - file->Position);
  if (count > 0) std::memcpy(buffer, file->Entry.data() + file->Position, count);
  file->Position += count;
  return count;
}

// Archive entries cannot be written; the call returns 0.
size_t file_Write(bslTFile file, const void* buffer, size_t bytes) {
  if (!file || !file->Disk || !buffer) return 0;
  return std::fwrite(buffer, 1, bytes, file->Disk.get());
}

// Any mode other than FSM_CUR or FSM_END counts as FSM_SET. On disk the fseeko result is not
// checked and the position afterwards is returned; in an entry the target is clamped to [0, size],
// so size 100 with FSM_END and -150 gives 0, and +20 gives 100.
size_t file_Seek(bslTFile file, int64_t offset, int mode) {
  if (!file) return 0;
  const int whence = mode == FSM_CUR ? SEEK_CUR : mode == FSM_END ? SEEK_END : SEEK_SET;
  if (file->Disk) {
    fseeko(file->Disk.get(), static_cast<off_t>(offset), whence);
    return file_GetPos(file);
  }
  const int64_t base = whence == SEEK_CUR   ? static_cast<int64_t>(file->Position)
                       : whence == SEEK_END ? static_cast<int64_t>(file->Entry.size())
                                            : 0;
  file->Position = static_cast<size_t>(std::clamp<int64_t>(base + offset, 0, file->Entry.size()));
  return file->Position;
}

// An ftello failure reports 0.
size_t file_GetPos(bslTFile file) {
  if (!file) return 0;
  if (file->Disk) {
    const off_t position = ftello(file->Disk.get());
    return position < 0 ? 0 : static_cast<size_t>(position);
  }
  return file->Position;
}

// Buffered writes are flushed first so that st_size counts them.
size_t file_GetSize(bslTFile file) {
  if (!file) return 0;
  if (!file->Disk) return file->Entry.size();
  std::fflush(file->Disk.get());
  struct stat info {};
  return fstat(fileno(file->Disk.get()), &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
}

// Flushes the stdio buffer and then fsyncs, so the data reaches the disk and not only the kernel.
void file_Flush(bslTFile file) {
  if (!file || !file->Disk) return;
  std::fflush(file->Disk.get());
  fsync(fileno(file->Disk.get()));
}

// Deleting closes a disk file through its deleter; a null handle is allowed, and the caller's
// handle is nulled.
void file_Close(bslTFile& file) {
  delete file;
  file = nullptr;
}

// While an archive is open only the archive is searched, never the disk.
bool file_Exists(const std::string& fileName) {
  if (bsl::ArchiveIsOpen()) return bsl::ArchiveContains(fileName);
  std::error_code error;
  return fs::exists(file_ResolveName(fileName), error);
}

// fs::remove answers false when nothing existed under that name.
bool file_Remove(const std::string& fileName) {
  if (bsl::ArchiveIsOpen()) return false;
  std::error_code error;
  return fs::remove(file_ResolveName(fileName), error);
}

bool file_Rename(const std::string& oldName, const std::string& newName) {
  if (bsl::ArchiveIsOpen()) return false;
  std::error_code error;
  fs::rename(file_ResolveName(oldName), file_ResolveName(newName), error);
  return !error;
}

// Success means a directory exists there afterwards, so a directory that already existed also
// returns true.
bool file_MakeDir(const std::string& directory) {
  if (bsl::ArchiveIsOpen()) return false;
  const std::string path = file_ResolveName(directory);
  std::error_code error;
  fs::create_directory(path, error);
  return fs::is_directory(path, error);
}

// Always lists the disk, even with an archive open; returns bare names sorted, stops at the first
// iteration error keeping what it found, and counts an entry whose kind cannot be read as a
// non-directory.
std::vector<std::string> file_Find(const std::string& directory, bool directories) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(file_ResolveName(directory), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kindError;
    const bool isDirectory = it->is_directory(kindError);
    if (isDirectory == directories) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Freed first, so every failure leaves the block empty; a short read also frees it. An empty file
// loads successfully with zero bytes.
bool mem_LoadFromFile(bslTMemory& memory, const std::string& fileName) {
  mem_Free(memory);
  bslTFile file = nullptr;
  if (!file_Open(file, fileName, FILE_OPEN)) return false;
  memory.Memory.resize(file_GetSize(file));
  const size_t got = file_Read(file, memory.Memory.data(), memory.Memory.size());
  file_Close(file);
  if (got != memory.Memory.size()) {
    mem_Free(memory);
    return false;
  }
  return true;
}

// Copies from Position onward and returns 0 once the end is reached.
size_t mem_Read(bslTMemory& memory, void* buffer, size_t bytes) {
  if (!buffer || memory.Position >= memory.Memory.size()) return 0;
  const size_t count = std::min(bytes, memory.Memory.size() - memory.Position);
  std::memcpy(buffer, memory.Memory.data() + memory.Position, count);
  memory.Position += count;
  return count;
}

// shrink_to_fit asks for the capacity to be released as well, not only the contents.
void mem_Free(bslTMemory& memory) {
  memory.Memory.clear();
  memory.Memory.shrink_to_fit();
  memory.Position = 0;
}
