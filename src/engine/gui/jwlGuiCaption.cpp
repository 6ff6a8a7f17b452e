#include "engine/gui/jwlGuiCaption.h"

#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"

void TJWLCaptioned::SetCaption(const std::string& caption) {
  FCaption = caption;
  SetCaptionLocalized(caption);
}

void TJWLCaptioned::LocalizeCaption(TJWLGuiEngine& engine, const std::string& locale) {
  if (FCaption.empty()) return;
  if (locale.empty()) {
    SetCaptionLocalized(FCaption);
    return;
  }
  for (const TJWLLanguageRecord& language : engine.Project().Translations) {
    if (!JWLSameText(language.Locale, locale)) continue;
    for (const auto& [tag, text] : language.Items)
      if (JWLSameText(tag, FCaption)) {
        SetCaptionLocalized(text.empty() ? FCaption : text);
        return;
      }
    break;
  }
  SetCaptionLocalized(FCaption);
}
