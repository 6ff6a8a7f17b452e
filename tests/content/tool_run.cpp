// Runs a content tool the way the build does and reads the files it makes.
#include "tool_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Each single quote becomes '\'', which closes the quote, adds an escaped quote and reopens, so
  // it's turns into 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

TToolResult RunTool(const std::string& program, const std::vector<std::string>& arguments) {
  std::string command = ShellQuoted(program);
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  // Standard error joins the pipe, so Output holds both streams.
  command += " 2>&1";
  TToolResult result;
  FILE* pipe = popen(command.c_str(), "r");
  // If the shell cannot be started, the result keeps ExitCode -1 and an empty Output.
  if (!pipe) return result;
  char buffer[512];
  for (size_t read; (read = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) result.Output.append(buffer, read);
  const int status = pclose(pipe);
  // A tool ended by a signal reports -1.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<uint8_t> ReadBytes(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
