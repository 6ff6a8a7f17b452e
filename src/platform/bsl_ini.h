// Key files: one in memory at a time, owned by the platform.
#pragma once

#include <string>

// Clears the document first; false when the file cannot be read, leaving it empty.
bool ini_LoadFromFile(const std::string& fileName);
// Writes the whole document; false when writing fails.
bool ini_SaveToFile(const std::string& fileName);
void ini_Free();
bool ini_IsSection(const std::string& section);
bool ini_IsKey(const std::string& section, const std::string& key);
std::string ini_ReadKeyStr(const std::string& section, const std::string& key);
// Values outside the int range read as 0.
int ini_ReadKeyInt(const std::string& section, const std::string& key);
bool ini_ReadKeyBool(const std::string& section, const std::string& key);
bool ini_WriteKeyStr(const std::string& section, const std::string& key, const std::string& value);
bool ini_WriteKeyInt(const std::string& section, const std::string& key, int value);
// Stores TRUE or FALSE as the value text.
bool ini_WriteKeyBool(const std::string& section, const std::string& key, bool value);
