// The text an edit holds, edited by characters (UTF-8 code points), never by bytes: a caret and a
// selection in characters, insertion that filters and respects a length limit, deletion around the caret.
#pragma once

#include <cstdint>
#include <string>

class TJWLEditText {
 public:
  const std::string& Text() const { return FText; }
  int32_t Length() const { return FLength; }
  int32_t SelStart() const { return FSelStart; }
  int32_t SelLength() const { return FSelLength; }

  // Stores the text with the caret after it.
  void SetText(const std::string& text);
  // Clamped to [0, length]; the selection is shortened to stay inside the text.
  void SetSelStart(int32_t start);
  // Negative values give 0, values running past the end give length - SelStart.
  void SetSelLength(int32_t length);
  // Keeps the first count characters.
  void Truncate(int32_t count);

  // Replaces the selection with typed, filtered, as far as maxLength (0: unlimited) leaves room for.
  void Insert(const std::string& typed, bool onlyAscii, int32_t maxLength);
  // Removes the selection if any, else the character before (backward) or after the caret.
  void Delete(bool backward);
  // Moves the caret by delta characters; an existing selection collapses to its end in that direction.
  void MoveCaret(int32_t delta);
  // Puts the caret at (clamped), dropping the selection.
  void PlaceCaret(int32_t at);

  // What typing may add: carriage returns never; with onlyAscii only 0-9, A-Z and a-z.
  static std::string Filtered(const std::string& text, bool onlyAscii);

 private:
  void RemoveSelection();
  void Replace(int32_t from, int32_t count, const std::string& with);

  std::string FText;
  int32_t FLength = 0;
  int32_t FSelStart = 0;
  int32_t FSelLength = 0;
};
