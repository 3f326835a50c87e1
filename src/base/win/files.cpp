#include "base/win/files.h"

#include <algorithm>
#include <climits>

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "base/win/handles.h"

namespace vurl {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr size_t kLargestTransfer = 16 << 20;
constexpr size_t kLongestPath = 32768;

FileTime ToFileTime(FILETIME time) {
    constexpr FileTime kFrom1601To1970 = 116'444'736'000'000'000;
    return (FileTime{time.dwHighDateTime} << 32 | time.dwLowDateTime) - kFrom1601To1970;
}

DWORD Attributes(std::string_view path) {
    return GetFileAttributesA(std::string{path}.c_str());
}

// For the functions that fill a buffer and return the length, or at least the buffer's size when
// it is too small.
template <typename Query>
std::string QueryPath(Query query) {
    for (size_t size : {size_t{MAX_PATH}, kLongestPath}) {
        std::string path(size, '\0');
        const size_t length = query(path.data(), static_cast<DWORD>(size));
        if (length < size) return path.erase(length);
    }
    return {};
}

UniqueHandle OpenExisting(std::string_view path, DWORD access) {
    return OwnFile(
        CreateFileA(std::string{path}.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
}

// The file itself, also when the path is a link to it. Under Wine a link of the host's looks like a
// plain file, so only the system's final name tells.
std::string FinalPath(HANDLE file, std::string_view path) {
    std::string target =
        QueryPath([&](char* buffer, DWORD size) { return GetFinalPathNameByHandleA(file, buffer, size, 0); });
    if (target.starts_with(R"(\\?\)") && target.size() > 5 && target[5] == ':') target.erase(0, 4);
    return target.empty() ? std::string{path} : target;
}

bool WriteAndFlush(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
        if (!WriteFile(file, bytes.data(), size, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file);
}

// What a new version takes over from the file that it replaces: the creation time and the attributes.
struct Replaced {
    std::string path;
    FILE_BASIC_INFO kept;
};

// Nothing when the file may not be replaced: replacing must not get round its being read-only,
// protected or in use.
std::optional<Replaced> ToReplace(std::string_view path) {
    constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;
    const UniqueHandle file = OpenExisting(path, GENERIC_WRITE | DELETE);
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        return std::nullopt;
    FILE_BASIC_INFO kept{.FileAttributes =
                             (info.dwFileAttributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE};
    kept.CreationTime.LowPart = info.ftCreationTime.dwLowDateTime;
    kept.CreationTime.HighPart = static_cast<LONG>(info.ftCreationTime.dwHighDateTime);
    return Replaced{FinalPath(file.get(), path), kept};
}

struct Temporary {
    std::string path;
    UniqueHandle file;
};

std::string TemporaryName(std::string_view target, int number) {
    const std::string_view name = FileNamePart(target);
    return JoinPath(DirectoryPart(target),
                    number == 0 ? CatStrings('~', name, ".tmp") : CatStrings('~', name, '.', number, ".tmp"));
}

// The number of a temporary's name, ~NAME.tmp being 0 and ~NAME.N.tmp N; nothing for another name.
std::optional<int> TemporaryNumber(std::string_view found, std::string_view name) {
    const std::string prefix = CatStrings('~', name, '.');
    constexpr std::string_view kSuffix = "tmp";
    if (found.size() < prefix.size() + kSuffix.size() ||
        !EqualsIgnoringCase(found.substr(0, prefix.size()), prefix) ||
        !EqualsIgnoringCase(found.substr(found.size() - kSuffix.size()), kSuffix))
        return std::nullopt;
    found = found.substr(prefix.size(), found.size() - prefix.size() - kSuffix.size());
    if (found.empty()) return 0;
    if (found.size() < 2 || found.size() > 10 || found.back() != '.' || found.front() == '0')
        return std::nullopt;
    found.remove_suffix(1);
    long long number = 0;
    for (const char digit : found) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    if (number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

struct Leftover {
    int number;
    std::string path;
    std::optional<std::string> content;  // nothing when it cannot be read
};

// Every temporary that earlier saves of the file left, whatever its number, in the order of the
// numbers. Hidden ones count too: they may hold a text as well.
std::vector<Leftover> FindLeftovers(const std::string& target) {
    std::vector<Leftover> leftovers;
    const std::string_view name = FileNamePart(target);
    const std::string_view directory = DirectoryPart(target);
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(JoinPath(directory, CatStrings('~', name, ".*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return leftovers;
    const ScopeExit close{[&] { FindClose(search); }};
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (const auto number = TemporaryNumber(found.cFileName, name))
            leftovers.push_back({*number, TemporaryName(target, *number), std::nullopt});
    } while (FindNextFileA(search, &found));
    std::ranges::sort(leftovers, {}, &Leftover::number);
    return leftovers;
}

// A save that was cut short may have left a temporary file, and it may hold the only copy of the
// user's text. One is removed only when reading it shows nothing that is not kept elsewhere: it is
// empty, or a beginning of the file, of the new bytes or of another leftover (of two alike, the one
// with the higher number goes). Every other one stays, and is returned.
std::vector<std::string> TidyLeftovers(const std::string& target, std::string_view bytes) {
    std::vector<Leftover> leftovers = FindLeftovers(target);
    if (leftovers.empty()) return {};
    const auto current = ReadWholeFile(target);
    for (Leftover& leftover : leftovers) leftover.content = ReadWholeFile(leftover.path);

    const auto isCovered = [&](size_t index) {
        const std::string& content = *leftovers[index].content;
        if (bytes.starts_with(content) || (current && current->starts_with(content))) return true;
        for (size_t other = 0; other < leftovers.size(); ++other) {
            const auto& longer = leftovers[other].content;
            if (other == index || !longer || !longer->starts_with(content)) continue;
            if (longer->size() > content.size() || other < index) return true;
        }
        return false;
    };
    std::vector<std::string> kept;
    for (size_t index = 0; index < leftovers.size(); ++index) {
        Leftover& leftover = leftovers[index];
        if (leftover.content && isCovered(index) && RemoveFile(leftover.path)) {
            leftover.content.reset();  // no longer covers another
        } else {
            kept.push_back(leftover.path);
        }
    }
    return kept;
}

// Those that stay and have not been named in this process are named to the user together.
void TellOfLeftovers(const std::vector<std::string>& kept) {
    static std::vector<std::string> told;
    std::vector<std::string> untold;
    for (const std::string& path : kept) {
        if (std::ranges::find(told, path) != told.end()) continue;
        told.push_back(path);
        untold.push_back(path);
    }
    if (!untold.empty()) onLeftoversKept(untold);
}

// A name that a leftover holds is passed over, however many there are: every kill during a save of
// new text keeps one more, and the save must not fail for that.
std::optional<Temporary> CreateTemporary(const std::string& target) {
    for (int number = 0; number < INT_MAX; ++number) {
        std::string path = TemporaryName(target, number);
        if (FileExists(path)) continue;
        UniqueHandle file =
            OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        if (file) return Temporary{std::move(path), std::move(file)};
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<FileIdentity> IdentityOf(std::string_view path) {
    const UniqueHandle file = OwnFile(CreateFileA(std::string{path}.c_str(), 0, kShareAll, nullptr,
                                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow};
}

class WindowsDisk final : public Disk {
public:
    std::optional<std::string> Read(std::string_view path) const override { return ReadWholeFile(path); }
    std::optional<FileTime> Time(std::string_view path) const override { return ModificationTime(path); }
    std::optional<FileIdentity> Identity(std::string_view path) const override { return IdentityOf(path); }
    std::vector<DirectoryEntry> List(std::string_view directory, std::string_view pattern) const override {
        return ListDirectory(directory, pattern);
    }
};

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

ProfileEncoding EncodingOf(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) return ProfileEncoding::Utf8;
    if (bytes.starts_with(kUtf16LeMark)) return ProfileEncoding::Utf16Le;
    if (bytes.starts_with(kUtf16BeMark)) return ProfileEncoding::Utf16Be;
    return ProfileEncoding::Ansi;
}

std::wstring ToWide(UINT codePage, std::string_view text) {
    const auto size = static_cast<int>(text.size());
    std::wstring wide(text.empty() ? 0 : MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0),
                      L'\0');
    if (!wide.empty())
        MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string FromWide(UINT codePage, std::wstring_view wide) {
    const auto size = static_cast<int>(wide.size());
    std::string text(
        wide.empty() ? 0 : WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr),
        '\0');
    if (!text.empty()) {
        WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), static_cast<int>(text.size()),
                            nullptr, nullptr);
    }
    return text;
}

struct WideText {
    std::wstring text;
    bool exact;  // false when some bytes were no characters
};

// The text after the mark. Like Windows, a last odd byte of UTF-16 is dropped, and bytes that are no
// UTF-8 are taken for the replacement character.
WideText DecodeUnicode(std::string_view bytes, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::Utf8) {
        bytes.remove_prefix(kByteOrderMark.size());
        const bool valid = bytes.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                                                static_cast<int>(bytes.size()), nullptr, 0);
        return {ToWide(CP_UTF8, bytes), valid};
    }
    bytes.remove_prefix(kUtf16LeMark.size());
    const int high = encoding == ProfileEncoding::Utf16Be ? 0 : 1;
    WideText wide{.text = std::wstring(bytes.size() / 2, L'\0'), .exact = bytes.size() % 2 == 0};
    for (size_t index = 0; index < wide.text.size(); ++index) {
        const auto byte = [&](int which) { return static_cast<unsigned char>(bytes[2 * index + which]); };
        wide.text[index] = static_cast<wchar_t>(byte(high) << 8 | byte(1 - high));
    }
    return wide;
}

std::string Encode(std::string_view text, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::Ansi) return std::string{text};
    const std::wstring wide = ToWide(CP_ACP, text);
    if (encoding == ProfileEncoding::Utf8) return CatStrings(kByteOrderMark, FromWide(CP_UTF8, wide));

    const bool bigEndian = encoding == ProfileEncoding::Utf16Be;
    std::string bytes{bigEndian ? kUtf16BeMark : kUtf16LeMark};
    for (const wchar_t unit : wide) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8 & 0xFF);
        bytes.append({bigEndian ? high : low, bigEndian ? low : high});
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFile(std::string_view path) {
    const UniqueHandle file = OpenExisting(path, GENERIC_READ);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > MAXLONG / 2) return std::nullopt;

    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD read = 0;
        const auto wanted = static_cast<DWORD>(std::min(bytes.size() - filled, kLargestTransfer));
        if (!ReadFile(file.get(), &bytes[filled], wanted, &read, nullptr)) return std::nullopt;
        if (read == 0) bytes.resize(filled);
        filled += read;
    }
    return bytes;
}

bool ReadFileInPieces(std::string_view path, std::uint64_t offset,
                      const std::function<bool(std::string_view)>& each) {
    constexpr size_t kPiece = 1 << 20;
    const UniqueHandle file = OpenExisting(path, GENERIC_READ);
    LARGE_INTEGER start{.QuadPart = static_cast<LONGLONG>(offset)};
    if (!file || !SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) return false;
    std::string piece(kPiece, '\0');
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), piece.data(), kPiece, &read, nullptr)) return false;
        if (read == 0 || !each(std::string_view{piece}.substr(0, read))) return true;
    }
}

std::optional<std::uint64_t> FileSize(std::string_view path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(std::string{path}.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

bool SafeWriteFile(std::string_view path, std::string_view bytes) {
    std::optional<Replaced> replaced;
    if (FileExists(path) && !(replaced = ToReplace(path))) return false;
    const std::string target = replaced ? replaced->path : std::string{path};

    const std::vector<std::string> kept = TidyLeftovers(target, bytes);
    const ScopeExit tell{[&] { TellOfLeftovers(kept); }};
    auto temporary = CreateTemporary(target);
    if (!temporary) return false;
    bool written = WriteAndFlush(temporary->file.get(), bytes);
    if (written && replaced) {
        written = SetFileInformationByHandle(temporary->file.get(), FileBasicInfo, &replaced->kept,
                                             sizeof replaced->kept);
    }
    temporary->file.reset();
    // One rename, so that a kill at any moment leaves the old file or the new one at the name. A
    // program that reads the file, or a scanner that looks at it, may hold it open for a moment.
    constexpr int kRenameTries = 20;
    constexpr DWORD kRenamePauseMs = 25;
    const DWORD replace = replaced ? MOVEFILE_REPLACE_EXISTING : 0;
    for (int tries = 1; written; ++tries) {
        if (MoveFileExA(temporary->path.c_str(), target.c_str(), replace | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || tries == kRenameTries)
            break;
        Sleep(kRenamePauseMs);
    }
    RemoveFile(temporary->path);
    return false;
}

bool SafeWriteTextFile(std::string_view path, std::string_view text) {
    return SafeWriteFile(path, WithCrLf(text));
}

bool SafeCopyFile(std::string_view from, std::string_view to) {
    const auto bytes = ReadWholeFile(from);
    return bytes && SafeWriteFile(to, *bytes);
}

ProfileFile ReadProfileFile(std::string_view path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return {.fault = ProfileFile::Fault::CannotRead};
    ProfileFile file{.encoding = EncodingOf(*bytes)};
    if (file.encoding == ProfileEncoding::Ansi) {
        file.text = std::move(*bytes);
    } else {
        const auto wide = DecodeUnicode(*bytes, file.encoding);
        // As the profile functions give it to an 8-bit program: what the code page lacks becomes '?'.
        file.text = FromWide(CP_ACP, wide.text);
        file.exact = wide.exact && ToWide(CP_ACP, file.text) == wide.text;
    }
    if (file.text.find('\0') != std::string::npos) return {.fault = ProfileFile::Fault::NotText};
    return file;
}

Profile LoadProfile(std::string_view path) {
    const ProfileFile file = ReadProfileFile(path);
    return file.fault == ProfileFile::Fault::None ? Profile{file.text} : Profile{};
}

bool UpdateProfile(std::string_view path, const std::function<void(Profile&)>& change) {
    ProfileFile file = ReadProfileFile(path);
    const bool isNew = file.fault == ProfileFile::Fault::CannotRead && !FileExists(path);
    if (!isNew && (file.fault != ProfileFile::Fault::None || !file.exact)) return false;
    Profile profile{file.text};
    change(profile);
    return SafeWriteFile(path, Encode(profile.Text(), file.encoding));
}

bool FileExists(std::string_view path) {
    return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsDirectory(std::string_view path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(std::string_view path) {
    return DeleteFileA(std::string{path}.c_str());
}

bool SetModifiedNow(std::string_view path) {
    const UniqueHandle file = OpenExisting(path, GENERIC_READ | GENERIC_WRITE);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return file && SetFileTime(file.get(), nullptr, nullptr, &now);
}

bool MakeDirectoryPath(std::string_view path) {
    if (IsDirectory(path)) return true;
    const std::string directory = CanonicalPath(path);
    const std::string_view parent = DirectoryPart(directory);
    if (!parent.empty() && parent != directory && !MakeDirectoryPath(parent)) return false;
    return CreateDirectoryA(directory.c_str(), nullptr) || IsDirectory(directory);
}

std::optional<FileTime> ModificationTime(std::string_view path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(std::string{path}.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return ToFileTime(data.ftLastWriteTime);
}

std::vector<DirectoryEntry> ListDirectory(std::string_view directory, std::string_view pattern) {
    constexpr DWORD kPassedOver = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY;
    std::vector<DirectoryEntry> entries;
    WIN32_FIND_DATAA found;
    const HANDLE first = FindFirstFileA(JoinPath(directory, pattern).c_str(), &found);
    if (first == INVALID_HANDLE_VALUE) return entries;

    const Unique<HANDLE, FindClose> search{first};
    do {
        const std::string_view name = found.cFileName;
        if (name == "." || name == ".." || (found.dwFileAttributes & kPassedOver)) continue;
        entries.push_back({.name = std::string{name},
                           .isDirectory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           .isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0,
                           .time = ToFileTime(found.ftLastWriteTime)});
    } while (FindNextFileA(search.get(), &found));
    return entries;
}

const Disk& RealDisk() {
    static const WindowsDisk disk;
    return disk;
}

std::string CurrentDirectory() {
    return QueryPath([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

bool ChangeToDirectory(std::string_view directory) {
    return !directory.empty() && SetCurrentDirectoryA(std::string{directory}.c_str());
}

std::string FullPath(std::string_view path) {
    return FullPath(CurrentDirectory(), path);
}

std::string ModuleDirectory(HMODULE module) {
    const std::string path =
        QueryPath([module](char* buffer, DWORD size) { return GetModuleFileNameA(module, buffer, size); });
    return path.substr(0, path.rfind('\\') + 1);
}

std::string TempFileName() {
    const std::string directory =
        QueryPath([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
    return CatStrings(directory, GetCurrentProcessId(), ".tmp");
}

}  // namespace vurl
