#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/diagnostics.h"

namespace n16 {

// The command line of a stand-in, consumed from the left.
class Arguments {
public:
    Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

    bool AtEnd() const { return next_ == words_.size(); }
    bool AtOption() const { return words_[next_].starts_with('-') || words_[next_].starts_with('+'); }
    std::string Take() { return words_[next_++]; }

    // Consumes the next word when it is one of the flags.
    bool TakeFlag(std::initializer_list<std::string_view> flags);

    // Consumes an option with its value, written as "-ovalue" or "-o value".
    std::optional<std::string> TakeValue(std::string_view option);

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

// The three ways for a program to end. Each writes to standard error and gives the exit code.
int ShowVersion(std::string_view title);
int RejectCommand(std::string_view tool, std::string_view reason);
int Finish(const Diagnostics& diagnostics);

std::optional<std::string> ReadWholeFile(const std::string& path);

// A failure is an error in `diagnostics`.
void WriteTextFile(const std::string& path, std::string_view text, Diagnostics& diagnostics);
void WriteBinaryFile(const std::string& path, std::string_view bytes, Diagnostics& diagnostics);

// The lines of a list file, without quotes; nothing when `path` is no file.
std::optional<std::vector<std::string>> ReadNameList(const std::string& path);

// The directory of the running program, with its trailing backslash.
std::string ProgramDirectory();

}  // namespace n16
