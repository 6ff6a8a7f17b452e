// Property values and strings in the GUI text, shared by its printer and parser.
#pragma once

#include "engine/gui/jwlGuiProperty.h"

#include <string>
#include <string_view>
#include <vector>

class TJWLControl;
class TSourceLine;

// The properties the text names, in record order: the lineage's stored ones and those of the
// hand-written record parts, Name excepted (it stands on the control's own line).
std::vector<const TJWLPropertyInfo*> JWLTextProperties(const TJWLControl& control);

// The rest of a line for a value: a string (quoted texts, cr/lf/tab, or a block the caller reads), a
// yes/no, a number or an enumeration word.
std::string PrintValue(const TJWLPropertyInfo& info, const TJWLPropertyValue& value, const std::string& indent);
// One quoted text, for the names that stand as single words.
std::string QuotedText(std::string_view text);
// A string as words on one line, or as a block after "<<WORD" when it is made of whole lines.
std::string PrintString(const std::string& text, const std::string& indent, std::string_view blockWord = "END");

// Reads the string at the reading point of line; block is the block opened on that line, if any.
std::string ReadString(TSourceLine& line, const std::string* block);
TJWLPropertyValue ReadValue(TSourceLine& line, const TJWLPropertyInfo& info, const std::string* block);
