// Runs a content tool the way the build does and reads the files it makes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TToolResult {
  int ExitCode = -1;
  std::string Output;  // standard output and error together
};

// The arguments are quoted for the shell one by one.
TToolResult RunTool(const std::string& program, const std::vector<std::string>& arguments);

std::vector<uint8_t> ReadBytes(const std::string& fileName);
