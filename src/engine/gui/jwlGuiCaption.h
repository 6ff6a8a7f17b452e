// The caption that buttons, labels and check boxes (and their descendants) share: the stored text,
// which may hold tags, and the text shown, which a locale or the game's tag table fills.
#pragma once

#include <string>

class TJWLGuiEngine;

class TJWLCaptioned {
 public:
  const std::string& Caption() const { return FCaption; }
  // Also shows the text as it is.
  void SetCaption(const std::string& caption);
  const std::string& CaptionLocalized() const { return FCaptionLocalized; }
  // Text buttons refit their caption here.
  virtual void SetCaptionLocalized(const std::string& text) { FCaptionLocalized = text; }
  // An empty caption stays; an empty locale shows the caption; otherwise the project's translation of
  // the caption for that locale (the caption itself when untranslated).
  void LocalizeCaption(TJWLGuiEngine& engine, const std::string& locale);

 protected:
  TJWLCaptioned() = default;
  ~TJWLCaptioned() = default;

 private:
  std::string FCaption;
  std::string FCaptionLocalized;
};
