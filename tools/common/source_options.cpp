/*
 * Splits "key=value" option words and reads a two-number size, failing at the word that holds
 * them.
 */
#include "source_options.h"

std::pair<std::string, std::string> ReadOption(TSourceLine& line) {
  const std::string& option = line.Word("option");
  const size_t equals = option.find('=');
  if (equals == std::string::npos) line.Fail("expected key=value, found \"" + option + "\"");
  // Splits at the first "=" only, so "a=b=c" gives the key "a" and the value "b=c".
  return {option.substr(0, equals), option.substr(equals + 1)};
}

std::pair<int, int> PositiveSize(const std::string& text, const TSourceLine& at) {
  const std::vector<int> size = ListedNumbers<int>(text, 'x', 2, at);
  // Both sides must lie in 1..4096, the largest page the packer offers.
  if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096) at.Fail("size out of range: " + text);
  return {size[0], size[1]};
}
