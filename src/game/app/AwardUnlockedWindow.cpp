// The award pop-up: "formAwardUnlocked" slides in from the left with the award's picture ("auImage"),
// title ("auName") and description ("auDescription"), stays four seconds and slides back out.
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiPictureControl.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "game/app/Game_Awards.h"

namespace {

constexpr float kDesignCentreX = 512;
constexpr float kOffScreenMargin = 50;
constexpr float kSlideInSeconds = 2;
constexpr float kShownSeconds = 4;
constexpr float kSlideOutSeconds = 0.5f;

// The award's own pattern when the picture's image has it; else the picture keeps the one it has.
void ShowPicture(TJWLGuiEngineEX& engine, TJWLControl& window, const std::string& pattern) {
  auto* picture = dynamic_cast<TJWLPicture*>(engine.ComponentByName("auImage"));
  if (picture == nullptr) return;
  TJWLGuiPicture& icon = picture->Icon();
  const std::string previous = icon.Pattern;
  icon.SetPattern(pattern);
  icon.Resolve(engine);
  if (icon.PatternIndex() < 0) {
    icon.SetPattern(previous);
    icon.Resolve(engine);
  }
  if (icon.ResolvedImage() != nullptr && icon.PatternIndex() >= 0) {
    picture->SetWidth(static_cast<float>(icon.Width()));
    picture->SetHeight(static_cast<float>(icon.Height()));
  }
  picture->SetLeft((window.Width() - picture->Width()) / 2);
}

void SetCaption(TJWLGuiEngineEX& engine, const char* label, const std::string& text) {
  if (auto* control = dynamic_cast<TJWLLabel*>(engine.ComponentByName(label))) control->SetCaption(text);
}

}  // namespace

void ShowAwardUnlocked(TJWLGuiEngineEX& engine, jwlTagTable::TJWLGuiTranslations* tags, const TAward& award) {
  engine.PlaySfx("sfx-unlocked-awards");
  TJWLControl* window = engine.ComponentByName("formAwardUnlocked");
  if (window == nullptr) return;
  const float outside = -window->Width() - kOffScreenMargin;
  const float shown = kDesignCentreX - window->Width() / 2;
  const float top = window->Top();
  window->Animation().AnimatePosition({outside, top}, {shown, top}, 0, kSlideInSeconds, false);
  // Queued delays count from now: the way out starts once the way in and the stay are over.
  window->Animation().AnimatePosition({shown, top}, {outside, top}, kSlideInSeconds + kShownSeconds,
                                      kSlideOutSeconds, true);
  ShowPicture(engine, *window, award.Pattern);
  SetCaption(engine, "auName", jwlTagTable::TranslateTag(tags, award.Award + "name"));
  SetCaption(engine, "auDescription", jwlTagTable::TranslateTag(tags, award.Award + "objective"));
  window->SetLeft(outside);
  window->SetAlpha(1);
  window->SetVisible(true);
}
