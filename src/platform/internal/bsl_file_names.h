// File-name helpers shared by the file, archive and texture modules.
#pragma once

#include <string>

namespace bsl {

// "\" becomes "/" and repeated separators collapse.
std::string NormalizeSeparators(const std::string& fileName);
// Lower-case extension without the dot ("" when there is none).
std::string LowerExtension(const std::string& fileName);

}  // namespace bsl
