#include "programs/program.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "rules/text.h"

namespace n16 {
namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<FILE, FileCloser>;

bool Write(FILE* file, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

void WriteInMode(const char* mode, const std::string& path, std::string_view text, Diagnostics& diagnostics) {
    const UniqueFile file(std::fopen(path.c_str(), mode));
    if (!file || !Write(file.get(), text)) diagnostics.CannotOpen(path + " for writing");
}

}  // namespace

bool Arguments::TakeFlag(std::initializer_list<std::string_view> flags) {
    if (std::ranges::count(flags, words_[next_]) == 0) return false;
    ++next_;
    return true;
}

std::optional<std::string> Arguments::TakeValue(std::string_view option) {
    if (!words_[next_].starts_with(option)) return std::nullopt;
    const std::string value = Take().substr(option.size());
    return value.empty() && !AtEnd() && !AtOption() ? Take() : value;
}

int ShowVersion(std::string_view title) {
    Write(stderr, std::string(title) + " V1.0 - a stand-in that makes no machine code\n");
    return EXIT_SUCCESS;
}

int RejectCommand(std::string_view tool, std::string_view reason) {
    Write(stderr, std::string("#error ").append(tool).append(" ").append(reason).append("\n"));
    return EXIT_FAILURE;
}

int Finish(const Diagnostics& diagnostics) {
    Write(stderr, diagnostics.Text());
    return diagnostics.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const UniqueFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string text;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) text.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

void WriteTextFile(const std::string& path, std::string_view text, Diagnostics& diagnostics) {
    WriteInMode("wt", path, text, diagnostics);
}

void WriteBinaryFile(const std::string& path, std::string_view bytes, Diagnostics& diagnostics) {
    WriteInMode("wb", path, bytes, diagnostics);
}

std::optional<std::vector<std::string>> ReadNameList(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return std::nullopt;
    std::vector<std::string> names;
    for (const std::string_view line : SplitLines(*text)) {
        if (!Trim(line).empty()) names.emplace_back(Unquote(Trim(line)));
    }
    return names;
}

std::string ProgramDirectory() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(DirectoryOf({path, length}));
}

}  // namespace n16
