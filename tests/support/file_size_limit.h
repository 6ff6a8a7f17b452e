// Lowers the largest file this process may write, as a full disk would stop it, for one scope.
// SIGXFSZ is ignored meanwhile, so an over-long write fails with EFBIG instead of ending the process.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FOldLimit);
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOldLimit;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOldLimit);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit FOldLimit{};
  void (*FOldHandler)(int) = SIG_DFL;
};
