#include "build/tools/library_definitions.h"

#include <utility>

namespace vurl {
namespace {

constexpr size_t kLongestValue = 509;

// The values of the keys for 1, 2, ... up to the first that is empty.
StringList ReadList(const Profile& profile, std::string_view section, std::string (*keyOf)(size_t)) {
    StringList values;
    for (;;) {
        std::string value = profile.Read(section, keyOf(values.size() + 1)).substr(0, kLongestValue);
        if (value.empty()) return values;
        values.push_back(std::move(value));
    }
}

std::string DecimalKey(size_t number) {
    return std::to_string(number);
}

// The key after "9" is ":".
std::string OneCharacterKey(size_t number) {
    return {static_cast<char>('0' + number)};
}

}  // namespace

LibraryDefinitions ReadLibDefinitions(const Profile& profile) {
    if (profile.Read("Libs", "Dir").empty()) return {.complaints = {"Missing Lib def"}};

    LibraryDefinitions libraries;
    for (const std::string& name : ReadList(profile, "Libs", DecimalKey)) {
        libraries.models.push_back({name, ReadList(profile, name, DecimalKey)});
    }
    if (libraries.models.empty()) libraries.complaints.push_back("MISSING LIBS SPECIFICATION");

    libraries.defaults = ReadList(profile, "DEFLIBS", OneCharacterKey);
    if (libraries.defaults.empty()) libraries.complaints.push_back("MISSING DEFAULT LIBS SPECIFICATION");
    return libraries;
}

std::string_view LibraryFileName(std::string_view line) {
    return line.substr(0, line.find(' '));
}

}  // namespace vurl
