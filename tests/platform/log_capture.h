// Sends the platform log to a temporary file for one test and reads back what was written.
#pragma once

#include "picture_writers.h"
#include "platform/bsl_log.h"
#include "platform/internal/bsl_log_internal.h"
#include "support/temp_dir.h"

#include <string>

class TLogCapture {
 public:
  // Lines that other tests logged with no log open are not this test's.
  TLogCapture() {
    bsl::DropPendingLogLines();
    log_Init(FFolder.Path("log.txt"));
  }
  ~TLogCapture() { log_Close(); }
  TLogCapture(const TLogCapture&) = delete;
  TLogCapture& operator=(const TLogCapture&) = delete;

  std::string Text() const { return ReadText(FFolder.Path("log.txt")); }
  // True when some line ends with the text (timed lines start with the time stamp).
  bool HasLineEndingWith(const std::string& text) const { return Text().find(text + "\r\n") != std::string::npos; }

 private:
  TTempDir FFolder;
};
