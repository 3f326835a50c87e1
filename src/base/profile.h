#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace vurl {

// A profile (INI) file, parsed once. It answers as the Windows profile functions do: names match
// without regard to case, the first section and the first key of a name count, and a value loses
// the blanks and one pair of quotes around it. Lines that are not written to stay as they were.
class Profile {
public:
    Profile() = default;
    explicit Profile(std::string_view text);

    // The value lasts until the profile changes.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::string Read(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // Decimal, or hexadecimal after "0x". The fallback stands for a missing or empty value.
    int ReadInt(std::string_view section, std::string_view key, int fallback = 0) const;
    // Whether the value begins with 'Y' or 'y'. The fallback stands for a missing key.
    bool ReadFlag(std::string_view section, std::string_view key, bool fallback = false) const;
    // The section's lines, trimmed, without the empty ones and the comments.
    StringList ReadSection(std::string_view section) const;

    // Replaces the value in place, or adds the key at the end of its section and the section at
    // the end of the file. What is written is read back the same, except that the blanks and DOS
    // end-of-file marks around it go, as with Windows, and that a line end, which no value can hold,
    // becomes a blank.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, long long value);
    // "YES" or "NO".
    void WriteFlag(std::string_view section, std::string_view key, bool value);
    // Removes the key; its section stays.
    void Erase(std::string_view section, std::string_view key);

    // The whole file, with CR LF line ends.
    std::string Text() const;

private:
    using Index = std::unordered_map<std::string, size_t>;  // by name in lower case

    struct Section {
        std::string header;  // empty for the lines before the first section
        StringList lines;
        Index keys;

        void IndexLine(size_t index);
    };

    const Section* FindSection(std::string_view name) const;
    Section& AddSection(std::string_view name, std::string header);

    std::vector<Section> sections_{Section{}};
    Index sectionIndex_;
};

}  // namespace vurl
