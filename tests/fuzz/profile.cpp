/*
 * Takes the first line as a value and the rest as a profile, changes the profile, and parses its
 * text again to see what was kept.
 */
#include "base/profile.h"

#include "frame/style_text.h"
#include "tests/fuzz/fuzz.h"

namespace vurl {
namespace {

// Windows keeps neither the blanks nor the DOS end-of-file marks around a value.
std::string_view AsWindowsGivesItBack(std::string_view value) {
    const auto isBlank = [](char c) { return c == '\x1a' || IsSpace(c); };
    while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && isBlank(value.back())) value.remove_suffix(1);
    return value;
}

}  // namespace

void Fuzz(std::string_view input) {
    const std::string_view value = TakeLine(input);
    Profile profile{input};
    ParseFontText(profile.Read("Fonts", "Source_Font"));
    ParseColorText(profile.Read("Colors", "Comments"));
    profile.ReadInt("Fonts", "Size");
    profile.ReadSection("Fonts");

    // Read before the changes, to be compared with the reread profile.
    const std::string neighbour = profile.Read("Fonts", "Size");
    profile.Erase("Colors", "Comments");
    profile.Write("Fonts", "Source_Font", value);

    const Profile reread{profile.Text()};
    Require(!reread.Find("Colors", "Comments"), "an erased key is gone");
    Require(reread.Read("Fonts", "Size") == neighbour, "other keys keep their values");
    // A value with a carriage return inside is exempt from the comparison. Others may lose only
    // what AsWindowsGivesItBack strips at both ends.
    Require(Contains(value, "\r") || reread.Find("Fonts", "Source_Font") == AsWindowsGivesItBack(value),
            "a value comes back");
}

}  // namespace vurl
