#include "base/profile.h"

#include <algorithm>

#include "base/numbers.h"

namespace vurl {
namespace {

std::string LookupName(std::string_view name) {
    return LowerCase(Trim(name));
}

bool IsComment(std::string_view line) {
    return Trim(line).starts_with(';');
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    const size_t end = line.rfind(']');
    if (!line.starts_with('[') || end == line.npos) return std::nullopt;
    return line.substr(1, end - 1);
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

std::string_view ValueOfLine(std::string_view line) {
    const std::string_view value = Trim(line.substr(line.find('=') + 1));
    return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

std::string OnOneLine(std::string_view text) {
    std::string line{text};
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// A reader takes one pair of quotes off, so a value such as `"a.exe" "b"` needs a pair to lose.
std::string StoredValue(std::string_view value) {
    std::string line = OnOneLine(value);
    return IsQuoted(Trim(line)) ? CatStrings('"', line, '"') : line;
}

}  // namespace

Profile::Profile(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (const auto name = SectionName(line)) {
            AddSection(*name, std::string{line});
        } else {
            Section& section = sections_.back();
            section.lines.emplace_back(line);
            section.IndexLine(section.lines.size() - 1);
        }
    }
}

void Profile::Section::IndexLine(size_t index) {
    const std::string_view line = lines[index];
    const size_t equals = line.find('=');
    if (equals != line.npos && !IsComment(line)) keys.try_emplace(LookupName(line.substr(0, equals)), index);
}

const Profile::Section* Profile::FindSection(std::string_view name) const {
    const auto found = sectionIndex_.find(LookupName(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

Profile::Section& Profile::AddSection(std::string_view name, std::string header) {
    sectionIndex_.try_emplace(LookupName(name), sections_.size());
    return sections_.emplace_back(Section{.header = std::move(header)});
}

std::optional<std::string_view> Profile::Find(std::string_view section, std::string_view key) const {
    const Section* holder = FindSection(section);
    if (!holder) return std::nullopt;
    const auto found = holder->keys.find(LookupName(key));
    if (found == holder->keys.end()) return std::nullopt;
    return ValueOfLine(holder->lines[found->second]);
}

std::string Profile::Read(std::string_view section, std::string_view key, std::string_view fallback) const {
    return std::string{Find(section, key).value_or(fallback)};
}

int Profile::ReadInt(std::string_view section, std::string_view key, int fallback) const {
    const std::string_view value = Find(section, key).value_or("");
    return value.empty() ? fallback : ParseLong(value, value.starts_with("0x") ? 16 : 10).value;
}

bool Profile::ReadFlag(std::string_view section, std::string_view key, bool fallback) const {
    const auto value = Find(section, key);
    return value ? value->starts_with('Y') || value->starts_with('y') : fallback;
}

StringList Profile::ReadSection(std::string_view section) const {
    StringList lines;
    if (const Section* holder = FindSection(section)) {
        for (const std::string& line : holder->lines) {
            if (!Trim(line).empty() && !IsComment(line)) lines.emplace_back(Trim(line));
        }
    }
    return lines;
}

void Profile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const auto existing = sectionIndex_.find(LookupName(section));
    Section& holder = existing != sectionIndex_.end()
                          ? sections_[existing->second]
                          : AddSection(section, CatStrings('[', OnOneLine(Trim(section)), ']'));

    if (const auto found = holder.keys.find(LookupName(key)); found != holder.keys.end()) {
        std::string& line = holder.lines[found->second];
        line.replace(line.find('=') + 1, line.npos, StoredValue(value));
        return;
    }
    // Before the empty lines that set the next section off.
    size_t end = holder.lines.size();
    while (end > 0 && Trim(holder.lines[end - 1]).empty()) --end;
    holder.lines.insert(holder.lines.begin() + static_cast<std::ptrdiff_t>(end),
                        CatStrings(OnOneLine(Trim(key)), '=', StoredValue(value)));
    holder.IndexLine(end);
}

void Profile::WriteInt(std::string_view section, std::string_view key, long long value) {
    Write(section, key, std::to_string(value));
}

void Profile::WriteFlag(std::string_view section, std::string_view key, bool value) {
    Write(section, key, value ? "YES" : "NO");
}

void Profile::Erase(std::string_view section, std::string_view key) {
    while (Find(section, key)) {
        Section& holder = sections_[sectionIndex_.at(LookupName(section))];
        holder.lines.erase(holder.lines.begin() +
                           static_cast<std::ptrdiff_t>(holder.keys.at(LookupName(key))));
        holder.keys.clear();
        for (size_t index = 0; index < holder.lines.size(); ++index) holder.IndexLine(index);
    }
}

std::string Profile::Text() const {
    std::string text;
    for (const Section& section : sections_) {
        if (!section.header.empty()) text.append(section.header).append("\r\n");
        for (const std::string& line : section.lines) text.append(line).append("\r\n");
    }
    return text;
}

}  // namespace vurl
