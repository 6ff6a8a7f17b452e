/*
 * Finds the tags a GUI project uses that a tag table lacks. ScanControls walks the control tree
 * depth-first, building dotted paths and checking the captions of captioned controls. ScanScript
 * checks the tags JWLScriptTags finds by plain text search in the project script and in each
 * action's script. Results come in that order: controls, then the project script, then the
 * actions. A tag missing in several places is listed once per place.
 */
#include "lang_scan.h"

#include "engine/gui/jwlGuiCaption.h"

namespace {

constexpr std::string_view kCall = "TranslateTag";

size_t SkipSpaces(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

void ScanControls(const TJWLContainer& container, const std::string& path,
                  const jwlTagTable::TJWLGuiTranslations& table, std::vector<TMissingTag>& missing) {
  for (const auto& child : container.Controls()) {
    // Top-level controls are named alone ("Panel"); deeper ones join their path with dots
    // ("Panel.Title").
    const std::string place = path.empty() ? child->Name() : path + "." + child->Name();
    if (const auto* captioned = dynamic_cast<const TJWLCaptioned*>(child.get()))
      for (const std::string& tag : jwlTagTable::FoundTags(captioned->Caption()))
        if (table.getTranslationIndex(tag) < 0) missing.push_back({place, tag});
    if (const auto* inner = dynamic_cast<const TJWLContainer*>(child.get())) ScanControls(*inner, place, table, missing);
  }
}

void ScanScript(std::string_view script, const std::string& place, const jwlTagTable::TJWLGuiTranslations& table,
                std::vector<TMissingTag>& missing) {
  for (const std::string& tag : JWLScriptTags(script))
    if (table.getTranslationIndex(tag) < 0) missing.push_back({place, tag});
}

}  // namespace

// This is a text search, not parsing. For `TranslateTag ( 'OK' )`, spaces and tabs are skipped and
// "OK" is taken up to the next identical quote, with no escapes. A call whose argument is not a
// quoted literal is skipped, and a quote never closed ends the whole scan.
std::vector<std::string> JWLScriptTags(std::string_view script) {
  std::vector<std::string> tags;
  for (size_t at = script.find(kCall); at != std::string_view::npos; at = script.find(kCall, at)) {
    at = SkipSpaces(script, at + kCall.size());
    if (at >= script.size() || script[at] != '(') continue;
    at = SkipSpaces(script, at + 1);
    if (at >= script.size() || (script[at] != '"' && script[at] != '\'')) continue;
    const size_t close = script.find(script[at], at + 1);
    if (close == std::string_view::npos) break;
    tags.emplace_back(script.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return tags;
}

std::vector<TMissingTag> JWLMissingTags(const TJWLGuiProject& project, const jwlTagTable::TJWLGuiTranslations& table) {
  std::vector<TMissingTag> missing;
  ScanControls(project.Root(), "", table, missing);
  ScanScript(project.Script, "script", table, missing);
  for (const auto& action : project.Actions) ScanScript(action->Script, "action " + action->Name, table, missing);
  return missing;
}
