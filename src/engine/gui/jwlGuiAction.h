// TJWLAction and TJWLActionList: named script snippets a GUI project stores and buttons run by name.
#pragma once

#include "engine/gui/jwlGuiPicture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLGuiEngine;
class TJWLReader;
class TJWLWriter;

class TJWLAction {
 public:
  // Named "Action<n>" from a running number every new action takes.
  explicit TJWLAction(TJWLGuiEngine& engine);

  TJWLGuiEngine& Engine() const { return *FEngine; }
  std::string Name;
  std::string Caption;
  std::string Hint;
  std::string Category;
  bool Enabled = true;
  std::string Script;  // Lua source
  TJWLGuiPicture Icon;

  // Runs the script in the engine's Lua state.
  void Execute() const;
  void ReadFrom(TJWLReader& reader);
  void WriteTo(TJWLWriter& writer) const;
  // The stored fields; the engine does not count.
  bool operator==(const TJWLAction& other) const;

 private:
  TJWLGuiEngine* FEngine;
};

// Owns its actions, in order.
class TJWLActionList {
 public:
  explicit TJWLActionList(TJWLGuiEngine& engine) : FEngine(&engine) {}

  size_t Count() const { return FItems.size(); }
  TJWLAction& operator[](size_t index) const { return *FItems.at(index); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  // A new action with a generated name, appended.
  TJWLAction& Add();
  void Delete(size_t index);
  void Clear() { FItems.clear(); }
  // Case-insensitive; null when absent.
  TJWLAction* Find(std::string_view name) const;
  // Replaces every current action by the ones read.
  void ReadFrom(TJWLReader& reader);
  void WriteTo(TJWLWriter& writer) const;
  bool operator==(const TJWLActionList& other) const;

 private:
  TJWLGuiEngine* FEngine;
  std::vector<std::unique_ptr<TJWLAction>> FItems;
};
