#include "base/win/files.h"

#include <gtest/gtest.h>

#include "tests/scenarios/driver/ide.h"

namespace vurl::test {
namespace {

TEST(ProfileFile, ReadsWhatWindowsReads) {
    const Ide ide;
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
        for (const char* key : {"k", "J"}) {
            char expected[256];
            GetPrivateProfileStringA("s", key, "fallback", expected, sizeof expected, path.c_str());
            EXPECT_EQ(LoadProfile(path).Read("s", key, "fallback"), expected) << key << " in " << text;
        }
    }
}

TEST(ProfileFile, WindowsReadsWhatWeWrite) {
    const Ide ide;
    const std::string value = R"("c:\my tools\sign.exe" "a b.hex")";
    const std::string files[] = {
        "",
        "[s]\nk=old",
        "k=before any section\n[S]\nj=kept\n",
        "[s]\nj=kept\n[t]\n[s]\nk=second section\n",
        "[s]\nk\nj=kept\n",
        "[s]\n;k=comment\r\nj=kept\rk=after a carriage return\n",
        "[ s ]\n\t k =old\n\n\n[t]\nm=kept\n",
    };
    int number = 0;
    for (const std::string& text : files) {
        const std::string path = ide.Path(CatStrings("w", ++number, ".ini"));  // Windows caches by name
        ide.Write(path, text);
        ASSERT_TRUE(UpdateProfile(path, [&](Profile& profile) {
            profile.Write("S", "K", value);
            profile.Write("t", "n", "added");
        }));
        const Profile ours = LoadProfile(path);
        for (const auto& [section, key] : {std::pair{"s", "k"}, {"s", "j"}, {"t", "n"}, {"t", "m"}}) {
            char windows[256];
            GetPrivateProfileStringA(section, key, "fallback", windows, sizeof windows, path.c_str());
            EXPECT_EQ(ours.Read(section, key, "fallback"), windows) << key << " in " << text;
            if (std::string_view{key} == "k") {
                EXPECT_EQ(windows, value) << text;
            }
        }
    }
}

TEST(SafeWrite, ReplacesTheFileOrLeavesItAlone) {
    const Ide ide;
    const std::string path = ide.Path("a.c");
    ide.Write(path, "old");

    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(SafeWriteFile(path, "new"));
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    {
        const UniqueHandle lock = OwnFile(
            CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(SafeWriteFile(path, "new"));
    }
    EXPECT_FALSE(SafeWriteFile(ide.Path("no\\folder.c"), "new"));
    EXPECT_EQ(ide.Read(path), "old");
    EXPECT_EQ(ListDirectory(ide.Path("")).size(), 1u) << "a temporary file was left";

    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const std::string bytes{"\0\x1a\xff\n", 4};
    EXPECT_TRUE(SafeWriteFile(path, bytes));
    EXPECT_EQ(ide.Read(path), bytes);
    EXPECT_EQ(GetFileAttributesA(path.c_str()) | FILE_ATTRIBUTE_ARCHIVE, attributes | FILE_ATTRIBUTE_ARCHIVE);
}

}  // namespace
}  // namespace vurl::test
