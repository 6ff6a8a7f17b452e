// A key file in memory: sections of keys in file order, parsed from and written to text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bsl {

class TIniDocument {
 public:
  struct TKey {
    std::string Name;
    std::string Value;
    bool operator==(const TKey&) const = default;
  };
  struct TSection {
    std::string Name;
    std::vector<TKey> Keys;
    bool operator==(const TSection&) const = default;
  };

  // Replaces the content with what the text holds (LF or CR LF lines, after a UTF-8 byte-order mark).
  void Parse(std::string_view text);
  // "[ name ]" lines and "key = value" lines, CR LF, one empty line between sections.
  std::string Serialize() const;
  void Clear() { FSections.clear(); }

  bool HasSection(const std::string& section) const;
  // The value of the first matching key, or null.
  const std::string* Find(const std::string& section, const std::string& key) const;
  // Sets the value, adding the section or key at the end when missing. False (nothing changes) when
  // the text could not be read back as written: a line break anywhere, or "=" in the key.
  bool Write(const std::string& section, const std::string& key, const std::string& value);

  const std::vector<TSection>& Sections() const { return FSections; }

 private:
  std::vector<TSection> FSections;
};

}  // namespace bsl
