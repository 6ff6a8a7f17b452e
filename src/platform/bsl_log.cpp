// The log file: header, plain and timed lines, each flushed at once so a crash keeps what was written.
#include "platform/bsl_log.h"

#include "platform/bsl_file.h"
#include "platform/internal/bsl_log_internal.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

uint64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct TStdioClose {
  void operator()(FILE* file) const { std::fclose(file); }
};

struct TLogState {
  std::mutex Lock;
  std::unique_ptr<FILE, TStdioClose> File;
  bsl::TLogClock Clock = SteadyMilliseconds;
  uint64_t Start = 0;
};

TLogState& Log() {
  static TLogState state;
  return state;
}

// Caller holds the lock.
void WriteLine(TLogState& log, const std::string& line) {
  if (!log.File) return;
  const std::string text = line + "\r\n";
  std::fwrite(text.data(), 1, text.size(), log.File.get());
  std::fflush(log.File.get());
}

std::string TimedLine(uint64_t elapsed, const std::string& message) {
  if (elapsed > 99999999) return "[00000000ms]" + message;
  char stamp[16];
  std::snprintf(stamp, sizeof(stamp), "[%08llu", static_cast<unsigned long long>(elapsed));
  return stamp + std::string("ms] ") + message;
}

}  // namespace

bool log_Init(const std::string& fileName) {
  TLogState& log = Log();
  std::lock_guard lock(log.Lock);
  log.File.reset(std::fopen(file_ResolveName(fileName).c_str(), "wb"));
  if (!log.File) return false;
  log.Start = log.Clock();
  const std::string rule(32, '=');
  WriteLine(log, rule);
  WriteLine(log, "=== Basalt 1.0.0 (2026.12.01) ===");
  WriteLine(log, rule);
  WriteLine(log, TimedLine(0, "Begin"));
  return true;
}

void log_Close() {
  std::lock_guard lock(Log().Lock);
  Log().File.reset();
}

void log_Add(const std::string& message, bool timed) {
  TLogState& log = Log();
  std::lock_guard lock(log.Lock);
  if (!log.File) return;
  WriteLine(log, timed ? TimedLine(log.Clock() - log.Start, message) : message);
}

namespace bsl {

void SetLogClock(TLogClock clock) {
  std::lock_guard lock(Log().Lock);
  Log().Clock = clock ? clock : SteadyMilliseconds;
}

}  // namespace bsl
