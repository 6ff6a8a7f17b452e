// The completion window: filling it, its delayed fade-in and sounds, and the labels that follow the counting.
#include "game/match3/LevelCompletedWindow.h"

#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiPictureControl.h"
#include "engine/gui/jwlGuiSlider.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiLabelContagem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The number of token pictures, named "cpToken1" to "cpToken5".
constexpr int kTokenPictures = 5;
constexpr float kFadeIn = 1;
constexpr float kTokensAfter = 2;               // the token count starts this long after the gold count
// Seconds after the window delay at which the two coin-falling sounds play.
constexpr float kCoinsAfter = 2, kCoinsAgainAfter = 4;
// Gold paid per chest, per special tile and per counted token.
constexpr int64_t kChestGold = 1500, kTileGold = 20, kTokenGold = 2;
// The gold picture's scale and top position for a chest and for a tile.
constexpr float kChestScale = 0.4f, kChestTop = 190, kTileScale = 1.0f, kTileTop = 226;

int32_t CountTo(int64_t value) {
  // Counters take int32 values, so the count is clamped to [0, INT32_MAX]. For example, -5 becomes
  // 0.
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

int64_t Counted(const TJWLLabelContagem* label) {
  // A missing label counts as 0. std::llround rounds halves away from zero, so 2.5 becomes 3.
  return label != nullptr ? std::llround(static_cast<double>(label->Value())) : 0;
}

std::string Plus(int64_t value) { return "+" + std::to_string(value); }

}  // namespace

TLevelCompletedWindow::TLevelCompletedWindow(TJWLGuiEngineEX& engine, jwlTagTable::TJWLGuiTranslations* tags)
    : FEngine(engine), FTags(tags) {}

template <class T>
T* TLevelCompletedWindow::Find(const char* name) const {
  // Returns null when no control has the name or the control is of another type. Every caller
  // checks for null.
  return dynamic_cast<T*>(FEngine.ComponentByName(name));
}

void TLevelCompletedWindow::SetCaption(const char* label, const std::string& text) const {
  if (auto* control = Find<TJWLLabel>(label)) control->SetCaption(text);
}

std::string TLevelCompletedWindow::FormatTime(float seconds) {
  // The seconds are floored, and negatives become 0. For example, 3725.9 gives 1 h 2 min 5 s,
  // shown as "01:02:05", and 59.9 gives "00:59".
  const auto total = static_cast<int64_t>(std::max(0.0f, std::floor(seconds)));
  const int64_t hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
  char text[48];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(secs));
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(secs));
  return text;
}

void TLevelCompletedWindow::Show(const TLevelResults& results) {
  // FCounted is reset so that HudGold starts at the player's gold before the bonus. The Fill calls
  // must run before Update, because Update reads FGoldCounterMax.
  FResults = results;
  FCounted = 0;
  if (auto* slider = Find<TJWLSlider>("Slider1")) slider->SetPosition(static_cast<float>(results.Progress));
  SetCaption("lbProgress", std::to_string(results.Progress) + "%");
  SetCaption("lbYourTime", FormatTime(results.PlayedTime));
  // In a timed level where the played time exceeds the level time, the difference is negative and
  // FormatTime shows "00:00".
  SetCaption("lbRemainTime", results.Timed ? FormatTime(results.LevelTime - results.PlayedTime)
                                           : jwlTagTable::TranslateTag(FTags, "relaxed"));
  SetCaption("lbScore", std::to_string(results.Score));
  FillGold();
  FillTokens();
  SetCaption("lbGold", "0");

  const float delay = results.WindowDelay;
  // The form starts fully transparent and animates its alpha from 0 to 1 over kFadeIn seconds,
  // starting after the results' delay.
  if (TJWLControl* form = FEngine.ComponentByName("formLevelCompleted")) {
    form->SetVisible(true);
    form->SetAlpha(0);
    form->Animation().AnimateAlpha(0, 1, delay, kFadeIn, false);
  }
  // The gold counter starts after the delay and the token counter kTokensAfter seconds later. The
  // two coin sounds play at delay + 2 and delay + 4.
  if (auto* gold = Find<TJWLLabelContagem>("lbGoldQtde")) gold->Play(delay);
  if (auto* tokens = Find<TJWLLabelContagem>("lbTokensQtde")) tokens->Play(delay + kTokensAfter);
  FEngine.PlaySfx("sfx-results-coin-falling", false, delay + kCoinsAfter, 1);
  FEngine.PlaySfx("sfx-results-coin-falling", false, delay + kCoinsAgainAfter, 1);
}

void TLevelCompletedWindow::FillGold() {
  auto* picture = Find<TJWLPicture>("imgGold");
  // Special tiles win the picture when the level had both; the counter then counts the tiles.
  const bool tiles = FResults.SpecialTiles > 0, chests = FResults.Chests > 0;
  // With 3 tiles and 2 chests the picture is the special tile and the counter counts to 3. With no
  // tiles it counts the chests, which may be 0.
  FGoldCounterMax = tiles ? FResults.SpecialTiles : FResults.Chests;
  if (picture != nullptr) {
    picture->SetVisible(tiles || chests);
    if (tiles || chests) {
      picture->Icon().SetPattern(tiles ? "token_special_1" : "chest_open");
      picture->SetScale(tiles ? kTileScale : kChestScale);
      picture->SetTop(tiles ? kTileTop : kChestTop);
    }
  }
  // Each counter is held at 0 and inactive until Show calls Play.
  if (auto* counter = Find<TJWLLabelContagem>("lbGoldQtde")) {
    counter->SetMaxValue(CountTo(FGoldCounterMax));
    counter->SetValue(0);
    counter->SetActive(false);
  }
  SetCaption("lbGoldBonus", Plus(0));
}

void TLevelCompletedWindow::FillTokens() {
  for (int i = 0; i < kTokenPictures; ++i) {
    auto* picture = Find<TJWLPicture>(("cpToken" + std::to_string(i + 1)).c_str());
    if (picture == nullptr) continue;
    // Only the first GoldKinds.size() pictures show, each as "token<kind>". The rest are hidden,
    // and kinds beyond the fifth get no picture.
    const bool used = static_cast<size_t>(i) < FResults.GoldKinds.size();
    picture->SetVisible(used);
    if (used) picture->Icon().SetPattern("token" + std::to_string(FResults.GoldKinds[static_cast<size_t>(i)]));
  }
  if (auto* counter = Find<TJWLLabelContagem>("lbTokensQtde")) {
    counter->SetMaxValue(CountTo(FResults.GoldTokens));
    counter->SetValue(0);
    counter->SetActive(false);
  }
  SetCaption("lbTokenBonus", Plus(0));
}

void TLevelCompletedWindow::Update() {
  // The token bonus grows by 2 gold for each token counted so far.
  const int64_t tokenBonus = kTokenGold * Counted(Find<TJWLLabelContagem>("lbTokensQtde"));
  // The gold line pays the chests and the tiles together, in step with its counter, so that it ends on what
  // the profile was given even when the level had both.
  const int64_t goldTotal = kChestGold * FResults.Chests + kTileGold * FResults.SpecialTiles;
  const int64_t counted = Counted(Find<TJWLLabelContagem>("lbGoldQtde"));
  // The gold bonus is proportional to the count. With 2 chests and 3 tiles, goldTotal is 3000 + 60
  // = 3060 and the counter counts to 3. A count of 1 shows 1020 and a count of 3 shows 3060.
  // std::min caps the count at the maximum, and a maximum of 0 gives 0.
  const int64_t goldBonus = FGoldCounterMax > 0 ? goldTotal * std::min(counted, FGoldCounterMax) / FGoldCounterMax : 0;
  SetCaption("lbTokenBonus", Plus(tokenBonus));
  SetCaption("lbGoldBonus", Plus(goldBonus));
  SetCaption("lbGold", std::to_string(tokenBonus + goldBonus));
  // HudGold reads FCounted, so the HUD rises in step with the labels.
  FCounted = tokenBonus + goldBonus;
}
