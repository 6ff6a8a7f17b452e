// The log file: a fixed header, then plain or timed lines.
#pragma once

#include <string>

bool log_Init(const std::string& fileName);
void log_Close();
void log_Add(const std::string& message, bool timed = true);
