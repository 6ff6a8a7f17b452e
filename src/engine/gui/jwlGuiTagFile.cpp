// The ".lng" tag file: one "<tag> text" definition a line, read into and written from the tag table.
#include "engine/gui/jwlGuiTagTable.h"

#include "engine/graphics/jwlStream.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_utils.h"

namespace jwlTagTable {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The first line (counted from 1) holding bytes that are not UTF-8, or 0.
size_t FirstBadLine(std::string_view text) {
  const std::string copy(text);
  size_t line = 1;
  for (size_t at = 0; at < copy.size();) {
    if (copy[at] == '\n') ++line;
    size_t next = at;
    const uint32_t code = utf8_GetID(copy, at, &next);
    // The replacement character itself is valid; only a one-byte step over a non-ASCII byte is not.
    if (code == kReplacement && next == at + 1 && static_cast<uint8_t>(copy[at]) >= 0x80) return line;
    at = next;
  }
  return 0;
}

struct TDefinition {
  std::string Tag;
  std::string Text;
};

// Bytes before the first "<" are ignored; every "<...>" pair adds to the tag; what follows a ">" outside a
// pair is the text, its leading spaces dropped and each "|" a line break.
TDefinition ParseLine(std::string_view line) {
  TDefinition definition;
  bool inTag = false, afterTag = false;
  for (const char c : line) {
    if (c == '<') {
      inTag = true;
    } else if (inTag) {
      if (c == '>') {
        inTag = false;
        afterTag = true;
      } else {
        definition.Tag += c;
      }
    } else if (afterTag && !(c == ' ' && definition.Text.empty())) {
      definition.Text += c == '|' ? '\n' : c;
    }
  }
  return definition;
}

}  // namespace

bool TJWLGuiTranslations::LoadFromText(std::string_view text, std::string& error) {
  if (const size_t line = FirstBadLine(text)) {
    error = "line " + std::to_string(line) + " is not UTF-8 text";
    return false;
  }
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (end < text.size() && line.ends_with('\r')) line.remove_suffix(1);
    const TDefinition definition = ParseLine(line);
    if (!definition.Tag.empty()) Add(definition.Tag, definition.Text);
    start = end + 1;
  }
  return true;
}

void TJWLGuiTranslations::LoadFromFile(const std::string& fileName) {
  if (!file_Exists(fileName)) {
    log_Add("Translation - File " + fileName + " does not exists");
    return;
  }
  std::string error;
  try {
    const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
    if (LoadFromText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error)) return;
  } catch (const EJWLError& e) {
    error = e.what();
  }
  log_Add("Translation - File " + fileName + " refused: " + error);
}

void TJWLGuiTranslations::SaveToFile(const std::string& fileName) const {
  std::string text;
  for (const TJWLTranslation& item : FItems) text += "<" + item.Tag + "> " + item.Translation + "\n";
  JWLSaveFile(fileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace jwlTagTable
