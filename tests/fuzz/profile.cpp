#include "base/profile.h"

#include "frame/style_text.h"
#include "tests/fuzz/fuzz.h"

namespace vurl {

void Fuzz(std::string_view input) {
    const std::string_view value = Trim(TakeLine(input));
    Profile profile{input};
    ParseFontText(profile.Read("Fonts", "Source_Font"));
    ParseColorText(profile.Read("Colors", "Comments"));
    profile.ReadInt("Fonts", "Size");
    profile.ReadSection("Fonts");

    const std::string neighbour = profile.Read("Fonts", "Size");
    profile.Erase("Colors", "Comments");
    profile.Write("Fonts", "Source_Font", value);

    const Profile reread{profile.Text()};
    Require(!reread.Find("Colors", "Comments"), "an erased key is gone");
    Require(reread.Read("Fonts", "Size") == neighbour, "other keys keep their values");
    Require(Contains(value, "\r") || reread.Find("Fonts", "Source_Font") == value, "a value comes back");
}

}  // namespace vurl
