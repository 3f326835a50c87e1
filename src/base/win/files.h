// Files and directories. Relative paths start at the current directory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/disk.h"
#include "base/profile.h"

namespace vurl {

// The file's bytes; nothing when it cannot be read to its end.
std::optional<std::string> ReadWholeFile(std::string_view path);
// Hands the bytes from an offset on to `each`, a piece at a time, until they end or it returns false,
// so that a large file is never held whole. False when the file cannot be read.
bool ReadFileInPieces(std::string_view path, std::uint64_t offset,
                      const std::function<bool(std::string_view)>& each);
std::optional<std::uint64_t> FileSize(std::string_view path);

// The one way to write a file of the user's: into a temporary file beside it, which is flushed and
// then takes its place and its attributes in one rename, writing through a link to the file itself.
// After a failure, or a kill at any moment, the name holds the old file or the new one, whole.
[[nodiscard]] bool SafeWriteFile(std::string_view path, std::string_view bytes);
// A save cut short by a kill leaves its temporary file, which may then hold the only copy of a text.
// The next save of that file removes what holds nothing new, and names here, all at once, those that
// it keeps and that no save of this process has named before.
inline Callback<void(const std::vector<std::string>& leftovers)> onLeftoversKept;
// The same with CR LF line ends.
[[nodiscard]] bool SafeWriteTextFile(std::string_view path, std::string_view text);
[[nodiscard]] bool SafeCopyFile(std::string_view from, std::string_view to);

// How a profile file is stored. The Windows profile functions know UTF-8 and UTF-16 (either byte
// order) by their byte-order mark, take anything else for 8-bit text, and keep a file in its form
// when they change it.
enum class ProfileEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

// A profile file as the Windows profile functions read it, in the system code page.
struct ProfileFile {
    // NotText stands for NUL bytes, as in UTF-16 without its mark, which Windows takes for 8-bit
    // text. It finds few keys or none in such a file, and writing one throws the rest away.
    enum class Fault { None, CannotRead, NotText };

    Fault fault = Fault::None;
    std::string text;
    ProfileEncoding encoding = ProfileEncoding::Ansi;
    // False when writing the file back would lose part of it: characters that the code page lacks,
    // bytes that are no UTF-8, or a last odd byte of UTF-16.
    bool exact = true;
};

// Follows the path of a file that gives Fault::NotText in what users are told.
constexpr std::string_view kNotProfileText =
    "\nIts text is neither 8-bit nor UTF-8 or UTF-16 with a byte-order mark";

ProfileFile ReadProfileFile(std::string_view path);
// A file that cannot be read gives an empty profile.
Profile LoadProfile(std::string_view path);
// Changes a profile file in its own encoding, or creates an 8-bit one. A file that is there but
// unreadable, not text, or not exactly in the code page is left alone.
[[nodiscard]] bool UpdateProfile(std::string_view path, const std::function<void(Profile&)>& change);

// True for a directory too.
bool FileExists(std::string_view path);
bool IsDirectory(std::string_view path);
bool RemoveFile(std::string_view path);
// False for a file that cannot be opened for writing.
[[nodiscard]] bool SetModifiedNow(std::string_view path);
// Creates every missing directory along the path; true when the whole path then exists.
[[nodiscard]] bool MakeDirectoryPath(std::string_view path);

// As Disk::Time and Disk::List.
std::optional<FileTime> ModificationTime(std::string_view path);
std::vector<DirectoryEntry> ListDirectory(std::string_view directory, std::string_view pattern = "*.*");

const Disk& RealDisk();

std::string CurrentDirectory();
bool ChangeToDirectory(std::string_view directory);
// The canonical path under the current directory.
std::string FullPath(std::string_view path);
// With its trailing '\'.
std::string ModuleDirectory(HMODULE module);
// This process's file for a tool's captured output.
std::string TempFileName();

// Makes a directory the current one while it lives.
class ScopedDirectory {
public:
    explicit ScopedDirectory(std::string_view directory) { ChangeToDirectory(directory); }
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;
    ~ScopedDirectory() { SetCurrentDirectoryA(previous_.c_str()); }

private:
    std::string previous_ = CurrentDirectory();
};

}  // namespace vurl
