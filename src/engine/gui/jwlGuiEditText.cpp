// Character-wise editing of an edit's text.
#include "engine/gui/jwlGuiEditText.h"

#include "platform/bsl_utils.h"

#include <algorithm>

// Length counts characters, not bytes. For example, "héllo" is 6 bytes but has length 5.
void TJWLEditText::SetText(const std::string& text) {
  FText = text;
  FLength = utf8_Length(text);
  FSelStart = FLength;
  FSelLength = 0;
}

void TJWLEditText::SetSelStart(int32_t start) {
  // Re-clamps the selection against the new start. For example, with length 10, start 8 and a
  // selection of 5, the selection shrinks to 2.
  FSelStart = std::clamp(start, 0, FLength);
  SetSelLength(FSelLength);
}

void TJWLEditText::SetSelLength(int32_t length) { FSelLength = std::clamp(length, 0, FLength - FSelStart); }

void TJWLEditText::Truncate(int32_t count) {
  // The selection is re-clamped after cutting, so it never points past the end.
  if (count >= FLength) return;
  FText = utf8_Copy(FText, 0, count);
  FLength = count;
  SetSelStart(FSelStart);
}

void TJWLEditText::Replace(int32_t from, int32_t count, const std::string& with) {
  // Leaves the caret and selection as they are; callers adjust them.
  FText = utf8_Copy(FText, 0, from) + with + utf8_Copy(FText, from + count, FLength - from - count);
  FLength = utf8_Length(FText);
}

void TJWLEditText::RemoveSelection() {
  Replace(FSelStart, FSelLength, {});
  FSelLength = 0;
}

void TJWLEditText::Insert(const std::string& typed, bool onlyAscii, int32_t maxLength) {
  RemoveSelection();
  std::string piece = Filtered(typed, onlyAscii);
  // The room left is measured after the selection is removed. For example, with maxLength 10 and
  // length 8, only the first 2 characters of piece are kept.
  if (maxLength > 0) piece = utf8_Copy(piece, 0, std::max(0, maxLength - FLength));
  const int32_t added = utf8_Length(piece);
  Replace(FSelStart, 0, piece);
  FSelStart += added;
}

void TJWLEditText::Delete(bool backward) {
  // Any selection is removed as a whole, whichever the direction.
  if (FSelLength > 0) return RemoveSelection();
  if (backward && FSelStart > 0) {
    --FSelStart;
    Replace(FSelStart, 1, {});
  } else if (!backward && FSelStart < FLength) {
    Replace(FSelStart, 1, {});
  }
}

void TJWLEditText::MoveCaret(int32_t delta) {
  if (FSelLength > 0) {
    // Moving right collapses the selection to its end and moving left to its start, with no
    // further step.
    if (delta > 0) FSelStart += FSelLength;
    FSelLength = 0;
    return;
  }
  FSelStart = std::clamp(FSelStart + delta, 0, FLength);
}

void TJWLEditText::PlaceCaret(int32_t at) {
  FSelStart = std::clamp(at, 0, FLength);
  FSelLength = 0;
}

// Filters byte by byte: with onlyAscii every byte of a multi-byte character fails the test, so the
// whole character is dropped.
std::string TJWLEditText::Filtered(const std::string& text, bool onlyAscii) {
  std::string kept;
  for (const char c : text) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c != '\r' && (!onlyAscii || alnum)) kept += c;
  }
  return kept;
}
