/*
 * Keeps the stored caption and the shown text apart, and fills the shown text from the caption
 * either as it is or through the project's translations for a locale.
 */
#include "engine/gui/jwlGuiCaption.h"

#include "engine/gui/jwlGuiEngine.h"

void TJWLCaptioned::SetCaption(const std::string& caption) {
  FCaption = caption;
  SetCaptionLocalized(caption);
}

void TJWLCaptioned::LocalizeCaption(TJWLGuiEngine& engine, const std::string& locale) {
  // An empty caption leaves whatever text is shown untouched.
  if (FCaption.empty()) return;
  if (locale.empty()) {
    SetCaptionLocalized(FCaption);
    return;
  }
  SetCaptionLocalized(engine.Project().Translations.Translate(locale, FCaption));
}
