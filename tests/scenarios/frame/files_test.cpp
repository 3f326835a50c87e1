/*
 * Compares the program's own handling of INI files with that of Windows, and checks that files are
 * replaced whole or not at all. The profile tests write small files and read them twice, with
 * GetPrivateProfileStringA and with LoadProfile, so Windows itself supplies most of the expected
 * values. Updates go through UpdateProfile, which must keep a file's encoding and refuse one that
 * could not be written back unchanged. The SafeWriteFile tests put obstacles in its way:
 * attributes, a missing folder and open handles.
 */
#include "base/win/files.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/scenarios/driver/ide.h"

namespace vurl::test {
namespace {

TEST(ProfileFile, ReadsWhatWindowsReads) {
    const Ide ide;
    // Each text tries one oddity of the format, such as unbalanced quotes, a repeated key or
    // section, or a header that is never closed. No expected values are listed; to add a case, add
    // its text.
    const std::string files[] = {
        "[s]\r\nk=v\r\n",
        "[S]\nK=other case\n",
        "  [ s ]  trailing\n \t k \t = \t padded value \t\n",
        "[s]\nk=\"quoted\"\nj=' inner blanks '\n",
        "[s]\nk=\"unbalanced\nj=\"a\" and \"b\"\n",
        "[s]\nk=\"\nj=\"\"\n",
        "[s]\nk=first\nk=second\n",
        "[s]\nk=first section\n[t]\nj=foreign\n[s]\nk=second section\n",
        "k=before any section\n[s]\nj=1\n",
        "[s]\n;k=comment\nj=value ; not a comment\n",
        "[s]\nk=\nj=a=b\n",
        "[s]\nk\nj=no line end",
        "[t]\n[s\nk=unclosed header\n",
        "[s]\nk=caf\xE9\n\n\nj=after empty lines\n",
        "",
        "[s]\nk = v = w\n",
        "[s]\nk=\"a\" \nj= \"b\"\t\n",
        "[s]\n  ;k=v\nj=1\n",
        "[s]\nk k=inner blank\nj =1\n",
        "[s]\nk=a\tb\n",
        "[s]\r\nk=cr only\rj=x\r\n",
        "[s]\nk=\"'\"\nj='\"'\n",
        "[s] ; comment\nk=v\n",
        "[s]]\nk=v\n",
        "[[s]\nk=v\n",
        "[s]\n=novalue\nk=v\n",
        "[s]\nk=\x1a\nj=after\n",
        "[s]\nk=\"\"\"\n",
    };
    int number = 0;
    for (const std::string& text : files) {
        const std::string path = ide.Path(CatStrings(++number, ".ini"));  // Windows caches by name
        ide.Write(path, text);
        // The capital J finds the files' small j only if keys are compared without regard to case.
        // Where a text has no such key, both readers must give the fallback.
        for (const char* key : {"k", "J"}) {
            char expected[256];
            GetPrivateProfileStringA("s", key, "fallback", expected, sizeof expected, path.c_str());
            EXPECT_EQ(LoadProfile(path).Read("s", key, "fallback"), expected) << key << " in " << text;
        }
    }
}

// The byte-order mark, if any.
std::string_view MarkOf(std::string_view bytes) {
    // The result points into these literals, not into the argument, so it may outlive the bytes
    // passed in.
    for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        if (bytes.starts_with(mark)) return mark;
    }
    return {};
}

TEST(ProfileFile, ReadsEveryEncodingAsWindowsDoes) {
    const Ide ide;
    const std::string text = "[s]\r\nk=Caf\xE9 M\xFCnster\r\n J = ' padded '\r\n";
    // A file is not exact if turning its text into the code page and back would lose something. In
    // the sixth one the bytes 0x42 0x30 are, low byte first, U+3042, a Hiragana letter. Its length
    // is given because a plain literal would end at the first zero byte.
    const std::pair<std::string, bool> files[] = {
        // with whether it can be written back as it was
        {InUnicode(text, UnicodeForm::Utf8), true},
        {InUnicode(text, UnicodeForm::Utf16Le), true},
        {InUnicode(text, UnicodeForm::Utf16Be), true},
        {InUnicode(text, UnicodeForm::Utf16Le) + "\n", false},  // an odd byte at the end
        {"\xEF\xBB\xBF[s]\nk=Caf\xE9 is no UTF-8\n", false},
        {std::string{"\xFF\xFE[\0s\0]\0\n\0k\0=\0\x42\x30?\0\n\0", 18}, false},  // beyond the code page
        {"\xEF\xBB\xBF\xEF\xBB\xBF[s]\nk=a second mark\n", false},
    };
    int number = 0;
    for (const auto& [bytes, exact] : files) {
        const std::string path = ide.Path(CatStrings("u", ++number, ".ini"));  // Windows caches by name
        ide.Write(path, bytes);
        EXPECT_EQ(ReadProfileFile(path).exact, exact) << bytes;
        for (const char* key : {"k", "j"}) {
            char expected[256];
            GetPrivateProfileStringA("S", key, "fallback", expected, sizeof expected, path.c_str());
            EXPECT_EQ(LoadProfile(path).Read("s", key, "fallback"), expected) << key << " in " << bytes;
        }
        // The first three files are also held against the value itself, since two readers that
        // both failed and gave the fallback would agree as well.
        if (number <= 3) {
            EXPECT_EQ(LoadProfile(path).Read("s", "k"), "Caf\xE9 M\xFCnster");
        }
    }
}

TEST(ProfileFile, WindowsReadsWhatWeWrite) {
    const Ide ide;
    // The value starts and ends with a quotation mark. Windows strips such an outer pair when it
    // reads, so a value written as it stands would come back without its first and last character.
    const std::string value = R"("c:\my tools\sign.exe" "a b.hex")";
    const std::string unicode = "[s]\r\nk=old\r\n[t]\r\nm=kept \xE9\r\n";
    const std::string files[] = {
        "",
        "[s]\nk=old",
        "k=before any section\n[S]\nj=kept\n",
        "[s]\nj=kept\n[t]\n[s]\nk=second section\n",
        "[s]\nk\nj=kept\n",
        "[s]\n;k=comment\r\nj=kept\rk=after a carriage return\n",
        "[ s ]\n\t k =old\n\n\n[t]\nm=kept\n",
        InUnicode(unicode, UnicodeForm::Utf8),
        InUnicode(unicode, UnicodeForm::Utf16Le),
        InUnicode(unicode, UnicodeForm::Utf16Be),
        InUnicode("", UnicodeForm::Utf16Le),
    };
    int number = 0;
    for (const std::string& text : files) {
        const std::string path = ide.Path(CatStrings("w", ++number, ".ini"));  // Windows caches by name
        ide.Write(path, text);
        // The names differ in case from those in the files, so an existing "k" in "[s]" has to be
        // found and replaced. Section "t" is missing from some files and must then be added.
        ASSERT_TRUE(UpdateProfile(path, [&](Profile& profile) {
            profile.Write("S", "K", value);
            profile.Write("t", "n", "added \xE0");
            profile.Write("t", "e", "\x1A end-of-file marks \x1A");
        }));
        EXPECT_EQ(MarkOf(ide.Read(path)), MarkOf(text)) << "Windows keeps a file in its encoding";
        const Profile ours = LoadProfile(path);
        // The keys "j" and "m" were not written: they show that an update leaves the other entries
        // readable.
        for (const auto& [section, key] :
             {std::pair{"s", "k"}, {"s", "j"}, {"t", "n"}, {"t", "m"}, {"t", "e"}}) {
            char windows[256];
            GetPrivateProfileStringA(section, key, "fallback", windows, sizeof windows, path.c_str());
            EXPECT_EQ(ours.Read(section, key, "fallback"), windows) << key << " in " << text;
            if (std::string_view{key} == "k") {
                EXPECT_EQ(windows, value) << text;
            } else if (std::string_view{key} == "e") {
                // The marks at both ends, and the blanks next to them, are gone when the value is
                // read.
                EXPECT_STREQ(windows, "end-of-file marks") << text;
            }
        }
    }
}

TEST(ProfileFile, NeverRewritesWhatItCannotWriteBackAsItWas) {
    const Ide ide;
    const std::string text = "[s]\r\nk=v\r\n";
    // The first two are not taken for text at all, so no value can be read from them. The last two
    // can be read, but not written back exactly: one has an odd byte at its end, the other a byte
    // that is not valid UTF-8.
    const std::pair<std::string, ProfileFile::Fault> files[] = {
        {InUnicode(text, UnicodeForm::Utf16LeWithoutMark), ProfileFile::Fault::NotText},
        {std::string{"[s]\nk=v\0\n", 9}, ProfileFile::Fault::NotText},
        {InUnicode(text, UnicodeForm::Utf16Le) + "\n", ProfileFile::Fault::None},
        {"\xEF\xBB\xBF[s]\nk=\xE9\n", ProfileFile::Fault::None},
    };
    int number = 0;
    for (const auto& [bytes, fault] : files) {
        const std::string path = ide.Path(CatStrings("n", ++number, ".ini"));
        ide.Write(path, bytes);
        EXPECT_EQ(ReadProfileFile(path).fault, fault) << bytes;
        if (fault == ProfileFile::Fault::None) {
            char windows[256];
            GetPrivateProfileStringA("s", "k", "fallback", windows, sizeof windows, path.c_str());
            EXPECT_EQ(LoadProfile(path).Read("s", "k", "fallback"), windows) << bytes;
        } else {
            EXPECT_EQ(LoadProfile(path).Read("s", "k", "fallback"), "fallback") << bytes;
        }

        // Both kinds must refuse the update, and the file must keep its bytes, including those
        // that could not be read.
        EXPECT_FALSE(UpdateProfile(path, [](Profile& profile) { profile.Write("s", "j", "new"); })) << bytes;
        EXPECT_EQ(ide.Read(path), bytes);
    }
}

TEST(SafeWrite, ReplacesTheFileOrLeavesItAlone) {
    const Ide ide;
    const std::string path = ide.Path("a.c");
    ide.Write(path, "old");

    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(SafeWriteFile(path, "new"));
    // The attribute is taken off again so that the next attempt can fail only because of the open
    // handle.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    {
        // This handle lets others read but neither write nor delete, so the file can't be replaced
        // while it is open. The block's end closes it.
        const UniqueHandle lock = OwnFile(
            CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(SafeWriteFile(path, "new"));
    }
    EXPECT_FALSE(SafeWriteFile(ide.Path("no\\folder.c"), "new"));
    EXPECT_EQ(ide.Read(path), "old");
    // Only a.c may be in the folder after the three failures.
    EXPECT_EQ(ListDirectory(ide.Path("")).size(), 1u) << "a temporary file was left";

    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // The length is given because the text starts with a zero byte. The bytes 0x1A and a lone line
    // feed would show any treatment as text.
    const std::string bytes{"\0\x1a\xff\n", 4};
    EXPECT_TRUE(SafeWriteFile(path, bytes));
    EXPECT_EQ(ide.Read(path), bytes);
    // The system may set the archive attribute on a written file, so it is added on both sides and
    // does not count. The hidden attribute must survive.
    EXPECT_EQ(GetFileAttributesA(path.c_str()) | FILE_ATTRIBUTE_ARCHIVE, attributes | FILE_ATTRIBUTE_ARCHIVE);
}

// As a program that reads the file, or a scanner that looks at it, does for a moment.
TEST(SafeWrite, WaitsForAReaderThatLetsEveryoneIn) {
    const Ide ide;
    const std::string path = ide.Path("a.c");
    ide.Write(path, "old");
    // The handle shares reading, writing and deleting, unlike the lock in the test above, and is
    // closed after 100 milliseconds by the other thread.
    HANDLE reader =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::thread done{[reader] {
        Sleep(100);
        CloseHandle(reader);
    }};
    // This check does not end the test when it fails, so the thread is still joined; destroying a
    // thread that was not joined would end the whole program.
    EXPECT_TRUE(SafeWriteFile(path, "new"));
    done.join();
    EXPECT_EQ(ide.Read(path), "new");
}

}  // namespace
}  // namespace vurl::test
