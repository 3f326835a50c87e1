#include "base/profile.h"

#include <algorithm>

#include "base/numbers.h"

namespace vurl {
namespace {

// Like the Windows profile functions, a DOS end-of-file mark counts as a blank, and a carriage return
// alone ends a line.
constexpr char kEndOfFileMark = '\x1a';

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == kEndOfFileMark || IsSpace(c); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TakeProfileLine(std::string_view& text) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end);
    if (text.starts_with("\r\n")) {
        text.remove_prefix(2);
    } else if (!text.empty()) {
        text.remove_prefix(1);
    }
    return line;
}

std::string LookupName(std::string_view name) {
    return LowerCase(TrimBlanks(name));
}

bool IsComment(std::string_view line) {
    return TrimBlanks(line).starts_with(';');
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    const size_t end = line.rfind(']');
    if (!line.starts_with('[') || end == line.npos) return std::nullopt;
    return line.substr(1, end - 1);
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

std::string_view ValueOfLine(std::string_view line) {
    const std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
    return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

std::string OnOneLine(std::string_view text) {
    std::string line{text};
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// The blanks around a value would be lost on reading, as Windows drops them on writing. A reader
// takes one pair of quotes off, so a value such as `"a.exe" "b"` needs a pair to lose.
std::string StoredValue(std::string_view value) {
    const std::string line = OnOneLine(value);
    const std::string_view stored = TrimBlanks(line);
    return IsQuoted(stored) ? CatStrings('"', stored, '"') : std::string{stored};
}

}  // namespace

Profile::Profile(std::string_view text) {
    // A file saved twice by a tool that adds the mark can hold it twice; the text written back holds
    // none, so a mark left on the first line would make another file of it at the next reading.
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::string_view line = TakeProfileLine(text);
        if (const auto name = SectionName(line)) {
            AddSection(*name, std::string{line});
        } else {
            Section& section = sections_.back();
            section.lines.emplace_back(line);
            section.IndexLine(section.lines.size() - 1);
        }
    }
}

// A line without '=' names a key that has no value: it hides a later key of that name.
void Profile::Section::IndexLine(size_t index) {
    const std::string_view line = lines[index];
    if (TrimBlanks(line).empty() || IsComment(line)) return;
    keys.try_emplace(LookupName(line.substr(0, line.find('='))), index);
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
    if (found == holder->keys.end() || !Contains(holder->lines[found->second], "=")) return std::nullopt;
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
            if (!TrimBlanks(line).empty() && !IsComment(line)) lines.emplace_back(TrimBlanks(line));
        }
    }
    return lines;
}

void Profile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const auto existing = sectionIndex_.find(LookupName(section));
    Section& holder = existing != sectionIndex_.end()
                          ? sections_[existing->second]
                          : AddSection(section, CatStrings('[', OnOneLine(TrimBlanks(section)), ']'));

    if (const auto found = holder.keys.find(LookupName(key)); found != holder.keys.end()) {
        std::string& line = holder.lines[found->second];
        if (!Contains(line, "=")) line += '=';
        line.replace(line.find('=') + 1, line.npos, StoredValue(value));
        return;
    }
    // Before the empty lines that set the next section off.
    size_t end = holder.lines.size();
    while (end > 0 && TrimBlanks(holder.lines[end - 1]).empty()) --end;
    holder.lines.insert(holder.lines.begin() + static_cast<std::ptrdiff_t>(end),
                        CatStrings(OnOneLine(TrimBlanks(key)), '=', StoredValue(value)));
    holder.IndexLine(end);
}

void Profile::WriteInt(std::string_view section, std::string_view key, long long value) {
    Write(section, key, std::to_string(value));
}

void Profile::WriteFlag(std::string_view section, std::string_view key, bool value) {
    Write(section, key, value ? "YES" : "NO");
}

void Profile::Erase(std::string_view section, std::string_view key) {
    const auto existing = sectionIndex_.find(LookupName(section));
    if (existing == sectionIndex_.end()) return;
    Section& holder = sections_[existing->second];
    for (auto found = holder.keys.find(LookupName(key)); found != holder.keys.end();
         found = holder.keys.find(LookupName(key))) {
        holder.lines.erase(holder.lines.begin() + static_cast<std::ptrdiff_t>(found->second));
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
