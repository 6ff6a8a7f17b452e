// The profiles found on disk: each one's name and file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TPlayerRecord {
  std::string Name;
  std::string FileName;
};

class TPlayerList {
 public:
  void Add(TPlayerRecord record) { FItems.push_back(std::move(record)); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TPlayerRecord& Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
  // File name of the first record whose name is equal byte for byte; empty when none is.
  std::string getFileName(std::string_view name) const;

 private:
  std::vector<TPlayerRecord> FItems;
};
