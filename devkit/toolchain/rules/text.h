#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace n16 {

// The whole text of a file; nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

std::string_view Trim(std::string_view text);
std::string_view Unquote(std::string_view text);
std::string ToLower(std::string_view text);

// The lines without their ends, which may be LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string_view FileNameOf(std::string_view path);
// With its trailing separator; empty for a bare name.
std::string_view DirectoryOf(std::string_view path);
// With its dot; empty when the file name has none.
std::string_view ExtensionOf(std::string_view path);
// An absolute name, or any name in an empty directory, stays as it is.
std::string JoinPath(std::string_view directory, std::string_view name);

// Where a file made from `input` goes: into `directory`, or beside the input when that is empty.
std::string OutputPath(std::string_view input, std::string_view directory, std::string_view extension);

}  // namespace n16
