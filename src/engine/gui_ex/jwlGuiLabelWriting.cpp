// The typewriter label's class entry and its typing.
#include "engine/gui_ex/jwlGuiLabelWriting.h"

#include "engine/gui_ex/jwlGuiExRecord.h"

#include <cmath>

namespace {

using C = TJWLLabelWriting;
// Entries kept in records and listed for debugging.
constexpr uint8_t kStored = pfStored | pfDebug;

const TJWLPropertyInfo kProperties[] = {
    {"Time", ptSingle, &JWLGetter<C, &C::Time>, &JWLSetter<C, &C::SetTime>, 5.0, {}, {}, {}, kStored},
    {"Delay", ptSingle, &JWLGetter<C, &C::Delay>, &JWLSetter<C, &C::SetDelay>, 2.0, {}, {}, {}, kStored},
    JWLReservedByte(),
};

}  // namespace

const TJWLControlClass TJWLLabelWriting::Class = {"TJWLLabelWriting", &TJWLLabel::Class, &JWLCreateControl<C>,
                                                  kProperties};

namespace {

// The first count characters of UTF-8 text; a character is never cut in two.
std::string FirstCharacters(const std::string& text, size_t count) {
  // end stops at the first byte of the character after count, skipping continuation bytes: for
  // "aéb" with count 2, end becomes 3 and the result is "aé"; a count past the end keeps all of
  // the text.
  size_t end = 0;
  for (size_t seen = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    if (seen++ == count) break;
  }
  return text.substr(0, end);
}

size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  // Only bytes that start a character are counted.
  for (const char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

}  // namespace

void TJWLLabelWriting::Play(float delay) {
  FDelay = delay;
  // The caption is taken now, so a later change to it is not typed.
  FText = CaptionLocalized();
  FCounter = 0;
  FPlaying = true;
}

void TJWLLabelWriting::Update(float frameTime) {
  TJWLLabel::Update(frameTime);
  if (!FPlaying) return;
  if (FDelay > 0) {
    FDelay -= frameTime;
    // The caption stays empty for the whole delay.
    SetCaptionLocalized({});
    return;
  }
  FCounter += frameTime;
  SetVisible(true);
  // A time of 0 or less shows the whole text at once.
  if (FTime <= 0 || FCounter > FTime) {
    SetCaptionLocalized(FText);
    FPlaying = false;
    return;
  }
  // The share shown follows the elapsed time: 10 characters, a time of 5 and a counter of 1.2 give
  // round(2.4) = 2.
  const double shown = std::round(static_cast<double>(CharacterCount(FText)) * FCounter / FTime);
  SetCaptionLocalized(FirstCharacters(FText, static_cast<size_t>(shown)));
}
