// A temporary folder removed with everything in it when the test ends.
#pragma once

#include <string>

class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Root() const { return FRoot; }  // with a trailing "/"
  std::string Path(const std::string& name) const { return FRoot + name; }

 private:
  std::string FRoot;
};
