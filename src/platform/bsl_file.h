// Files on disk or inside the zip archive open on the calling thread, and memory blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int FILE_CREATE = 1;
constexpr int FILE_OPEN = 2;
constexpr int FILE_MODIFY = 3;

constexpr int FSM_SET = 0;
constexpr int FSM_CUR = 1;
constexpr int FSM_END = 2;

struct bslTFileData;
using bslTFile = bslTFileData*;

bool file_Open(bslTFile& file, const std::string& fileName, int mode);
size_t file_Read(bslTFile file, void* buffer, size_t bytes);
size_t file_Write(bslTFile file, const void* buffer, size_t bytes);
size_t file_Seek(bslTFile file, int64_t offset, int mode);
size_t file_GetPos(bslTFile file);
size_t file_GetSize(bslTFile file);
void file_Flush(bslTFile file);
void file_Close(bslTFile& file);
// Writes the whole file beside its target and renames it over the target once every byte is on disk;
// on any failure the old file stays untouched, nothing is left behind, the reason is logged and false returned.
bool file_WriteWhole(const std::string& fileName, const void* data, size_t bytes);
bool file_Exists(const std::string& fileName);
bool file_Remove(const std::string& fileName);
bool file_Rename(const std::string& oldName, const std::string& newName);
bool file_MakeDir(const std::string& directory);
std::vector<std::string> file_Find(const std::string& directory, bool directories);
// Resolves "\" separators and letter case against what exists on disk.
std::string file_ResolveName(const std::string& fileName);

bool file_OpenArchive(const std::string& fileName, const std::string& password = "");
void file_CloseArchive();
// True while an archive is open on the calling thread (names are then looked up inside it).
bool file_IsArchiveOpen();

struct bslTMemory {
  std::vector<uint8_t> Memory;
  size_t Position = 0;
};

bool mem_LoadFromFile(bslTMemory& memory, const std::string& fileName);
size_t mem_Read(bslTMemory& memory, void* buffer, size_t bytes);
void mem_Free(bslTMemory& memory);
