// Sends the platform log to a temporary file while it lives, and reads back what was written.
#pragma once

#include "platform/bsl_log.h"
#include "platform/internal/bsl_log_internal.h"
#include "support/temp_dir.h"

#include <fstream>
#include <sstream>
#include <string>

class TLogFile {
 public:
  // Lines logged earlier with no log open are not this test's.
  TLogFile() {
    bsl::DropPendingLogLines();
    log_Init(FFolder.Path("log.txt"));
  }
  ~TLogFile() { log_Close(); }
  TLogFile(const TLogFile&) = delete;
  TLogFile& operator=(const TLogFile&) = delete;

  std::string Text() const {
    std::stringstream text;
    text << std::ifstream(FFolder.Path("log.txt"), std::ios::binary).rdbuf();
    return text.str();
  }
  // How often the text was written.
  int Count(const std::string& text) const {
    const std::string all = Text();
    int count = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++count;
    return count;
  }

 private:
  TTempDir FFolder;
};
