// The log file: header, plain and timed lines, each flushed at once so a crash keeps what was written.
// Lines logged while no log is open wait, up to a limit, and follow the header of the next one.
#include "platform/bsl_log.h"

#include "platform/bsl_file.h"
#include "platform/internal/bsl_log_internal.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace {

uint64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct TStdioClose {
  void operator()(FILE* file) const { std::fclose(file); }
};

// Enough for everything start-up says before the log opens; a program that never opens one keeps no more.
constexpr size_t kMaxPendingLines = 1000;

struct TPendingLine {
  std::string Message;
  bool Timed = true;
};

struct TLogState {
  std::mutex Lock;
  std::unique_ptr<FILE, TStdioClose> File;
  bsl::TLogClock Clock = SteadyMilliseconds;
  uint64_t Start = 0;
  std::vector<TPendingLine> Pending;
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
  // They came before the log began: time 0.
  for (const TPendingLine& line : log.Pending) WriteLine(log, line.Timed ? TimedLine(0, line.Message) : line.Message);
  log.Pending.clear();
  return true;
}

void log_Close() {
  std::lock_guard lock(Log().Lock);
  Log().File.reset();
}

void log_Add(const std::string& message, bool timed) {
  TLogState& log = Log();
  std::lock_guard lock(log.Lock);
  if (!log.File) {
    if (log.Pending.size() < kMaxPendingLines) log.Pending.push_back({message, timed});
    return;
  }
  WriteLine(log, timed ? TimedLine(log.Clock() - log.Start, message) : message);
}

namespace bsl {

void SetLogClock(TLogClock clock) {
  std::lock_guard lock(Log().Lock);
  Log().Clock = clock ? clock : SteadyMilliseconds;
}

void DropPendingLogLines() {
  std::lock_guard lock(Log().Lock);
  Log().Pending.clear();
}

}  // namespace bsl
