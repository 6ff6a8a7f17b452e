// Actions: their default names, their record and running their script.
#include "engine/gui/jwlGuiAction.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

// Process-wide, so names stay distinct across engines and projects.
std::atomic<int> GActionCounter{0};

// Seven strings (the icon's two included) of at least ident, size byte and length each, and a bool.
constexpr size_t kMinActionRecord = 7 * 9 + 1;

}  // namespace

TJWLAction::TJWLAction(TJWLGuiEngine& engine)
    : Name("Action" + std::to_string(++GActionCounter)), FEngine(&engine) {
  Icon.SetEngine(&engine);
}

void TJWLAction::Execute() const { FEngine->ExecuteScript(Script); }

void TJWLAction::ReadFrom(TJWLReader& reader) {
  // The fields are read in the same order WriteTo writes them. Enabled sits between Category and
  // Script.
  Name = reader.ReadString();
  Caption = reader.ReadString();
  Hint = reader.ReadString();
  Category = reader.ReadString();
  Enabled = reader.ReadBoolean();
  Script = reader.ReadString();
  Icon.ReadRecord(reader);
}

void TJWLAction::WriteTo(TJWLWriter& writer) const {
  writer.WriteString(Name);
  writer.WriteString(Caption);
  writer.WriteString(Hint);
  writer.WriteString(Category);
  writer.WriteBoolean(Enabled);
  writer.WriteString(Script);
  Icon.WriteRecord(writer);
}

bool TJWLAction::operator==(const TJWLAction& other) const {
  return Name == other.Name && Caption == other.Caption && Hint == other.Hint && Category == other.Category &&
         Enabled == other.Enabled && Script == other.Script && Icon == other.Icon;
}

// Every action is created through the list's engine. Each call takes a new number from the
// counter, including calls made while reading a list.
TJWLAction& TJWLActionList::Add() { return *FItems.emplace_back(std::make_unique<TJWLAction>(*FEngine)); }

void TJWLActionList::Delete(size_t index) {
  // An index past the end throws std::out_of_range and leaves the list unchanged.
  if (index >= FItems.size()) throw std::out_of_range("No action at index " + std::to_string(index) + ".");
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index));
}

TJWLAction* TJWLActionList::Find(std::string_view name) const {
  // The search is case-insensitive through JWLSameText and returns the first match in list order.
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& a) { return JWLSameText(a->Name, name); });
  return found == FItems.end() ? nullptr : found->get();
}

void TJWLActionList::ReadFrom(TJWLReader& reader) {
  Clear();
  // ReadCount rejects a count whose minimum record size cannot fit before any action is created.
  // Each action's generated name is then replaced by the stored one.
  const size_t count = reader.ReadCount(kMinActionRecord, "action");
  for (size_t i = 0; i < count; ++i) Add().ReadFrom(reader);
}

void TJWLActionList::WriteTo(TJWLWriter& writer) const {
  writer.WriteCount(FItems.size());
  for (const auto& action : FItems) action->WriteTo(writer);
}

bool TJWLActionList::operator==(const TJWLActionList& other) const {
  // Lists are equal only if they are the same length and the actions match pairwise by value, in
  // order.
  return std::equal(FItems.begin(), FItems.end(), other.FItems.begin(), other.FItems.end(),
                    [](const auto& a, const auto& b) { return *a == *b; });
}
