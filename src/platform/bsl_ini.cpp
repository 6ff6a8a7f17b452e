// The key file the platform keeps in memory, loaded from and saved to disk.
#include "platform/bsl_ini.h"

#include "platform/bsl_file.h"
#include "platform/bsl_utils.h"
#include "platform/formats/bsl_ini_document.h"

#include <limits>

namespace {

// The single document shared by every ini_ function in the process.
bsl::TIniDocument& Document() {
  static bsl::TIniDocument document;
  return document;
}

}  // namespace

// Cleared first, so a failed load leaves an empty document; reading goes through mem_LoadFromFile,
// so an open archive on this thread is searched instead of the disk.
bool ini_LoadFromFile(const std::string& fileName) {
  Document().Clear();
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) return false;
  Document().Parse(std::string_view(reinterpret_cast<const char*>(memory.Memory.data()), memory.Memory.size()));
  return true;
}

// The old file stays untouched until the new one is completely on disk.
bool ini_SaveToFile(const std::string& fileName) {
  // file_WriteWhole refuses while an archive is open on this thread, so saving then returns false.
  const std::string text = Document().Serialize();
  return file_WriteWhole(fileName, text.data(), text.size());
}

void ini_Free() { Document().Clear(); }

bool ini_IsSection(const std::string& section) { return Document().HasSection(section); }

bool ini_IsKey(const std::string& section, const std::string& key) {
  return Document().Find(section, key) != nullptr;
}

std::string ini_ReadKeyStr(const std::string& section, const std::string& key) {
  const std::string* value = Document().Find(section, key);
  return value ? *value : std::string();
}

// Values outside the int range read as 0.
int ini_ReadKeyInt(const std::string& section, const std::string& key) {
  const int64_t value = u_StrToInt(ini_ReadKeyStr(section, key));
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : 0;
}

bool ini_ReadKeyBool(const std::string& section, const std::string& key) {
  return u_StrToBool(ini_ReadKeyStr(section, key));
}

bool ini_WriteKeyStr(const std::string& section, const std::string& key, const std::string& value) {
  return Document().Write(section, key, value);
}

bool ini_WriteKeyInt(const std::string& section, const std::string& key, int value) {
  return Document().Write(section, key, u_IntToStr(value));
}

bool ini_WriteKeyBool(const std::string& section, const std::string& key, bool value) {
  // Booleans are stored as the text TRUE or FALSE.
  return Document().Write(section, key, value ? "TRUE" : "FALSE");
}
