// Writing an effect source's values so that the source reader reads them back as the same bits.
#pragma once

#include <string>
#include <string_view>

// The shortest text that reads back as exactly this float (non-finite values are refused by the reader,
// so they never come here from a valid effect).
std::string FloatText(float value);
// "..." with \" and \\ escaped.
std::string QuotedText(std::string_view text);
// Same bits, so that -0 and 0 stay apart.
bool SameFloat(float a, float b);
