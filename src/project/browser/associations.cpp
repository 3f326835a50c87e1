#include "project/browser/associations.h"

#include <shellapi.h>

#include <algorithm>
#include <optional>

#include "base/paths.h"
#include "base/win/files.h"
#include "frame/host.h"
#include "frame/splash.h"
#include "project/browser/association_texts.h"

namespace vurl {
namespace {

constexpr DWORD kLongestText = 32000;
constexpr SIZE kIconSize{18, 15};
constexpr UINT kLastExecError = 31;

// The default value of a key under HKEY_CLASSES_ROOT; empty when there is none.
std::string ClassValue(const std::string& key) {
    constexpr DWORD kAnyText = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    char text[kLongestText];
    DWORD size = sizeof text;
    const LSTATUS status =
        RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, kAnyText, nullptr, text, &size);
    return status == ERROR_SUCCESS && size > 0 ? text : "";
}

UniqueIcon ExtractProgramIcon(const std::string& program, int index) {
    const HICON icon = ExtractIconA(AppInstance(), program.c_str(), static_cast<UINT>(index));
    // 1 is no handle: it says that the file is no program.
    return UniqueIcon{reinterpret_cast<UINT_PTR>(icon) > 1 ? icon : nullptr};
}

BOOL CALLBACK FirstIconEnumProc(HMODULE module, LPCSTR, LPSTR name, LONG_PTR result) {
    reinterpret_cast<UniqueIcon*>(result)->reset(
        static_cast<HICON>(LoadImageA(module, name, IMAGE_ICON, kIconSize.cx, kIconSize.cy, 0)));
    return FALSE;
}

UniqueIcon LoadAssociationIcon(const std::string& program) {
    const UniqueModule module{
        LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_WITH_ALTERED_SEARCH_PATH)};
    if (!module) return ExtractProgramIcon(program, 0);
    UniqueIcon icon;
    EnumResourceNamesA(module.get(), RT_GROUP_ICON, FirstIconEnumProc, reinterpret_cast<LONG_PTR>(&icon));
    return icon;
}

void AddAssociation(const std::string& extension, const std::string& program, UniqueIcon icon) {
    if (icon) FileAssociationList().push_front({extension, program, std::move(icon)});
}

void AddCommandAssociation(const std::string& extension, std::string_view command) {
    const std::optional<std::string> program = ProgramOfCommand(command);
    if (program && FileExists(*program)) AddAssociation(extension, *program, ExtractProgramIcon(*program, 0));
}

void AddIconAssociation(const std::string& extension, std::string_view value) {
    const std::optional<IconLocation> icon = ParseIconLocation(value);
    if (icon && FileExists(icon->program))
        AddAssociation(extension, icon->program, ExtractProgramIcon(icon->program, icon->index));
}

void LoadFileType(const std::string& extension) {
    SplashStatus("Loading Preference from Registry for: " + extension);
    const std::string type = ClassValue(extension);
    if (type.empty()) return;
    if (const std::string command = ClassValue(type + "\\Shell\\Open\\command"); !command.empty()) {
        AddCommandAssociation(extension, command);
    } else {
        AddIconAssociation(extension, ClassValue(type + "\\DefaultIcon"));
    }
}

void LoadFromRegistry() {
    char name[MAX_PATH + 1];
    for (DWORD index = 0; RegEnumKeyA(HKEY_CLASSES_ROOT, index, name, sizeof name) == ERROR_SUCCESS;
         ++index) {
        if (name[0] == '.') LoadFileType(LowerCase(name));
    }
}

void LoadFromWinIni() {
    SplashStatus("Loading Preferences from WIN.INI");
    std::string section(kLongestText, '\0');
    section.resize(GetProfileSectionA("Extensions", section.data(), kLongestText));
    const std::deque<FileAssociation>& list = FileAssociationList();
    for (const std::string_view text : Split(section, {"\0", 1})) {
        const std::optional<ExtensionLine> line = ParseExtensionLine(text);
        if (line && std::ranges::find(list, line->key, &FileAssociation::extension) == list.end())
            AddAssociation(line->extension, line->program, LoadAssociationIcon(line->program));
    }
}

}  // namespace

void LoadFileAssociations() {
    LoadFromRegistry();
    LoadFromWinIni();
}

std::deque<FileAssociation>& FileAssociationList() {
    static std::deque<FileAssociation> list;
    return list;
}

const FileAssociation* FindAssociation(std::string_view name) {
    for (const FileAssociation& association : FileAssociationList()) {
        if (EndsWith(name, association.extension)) return &association;
    }
    return nullptr;
}

bool HasAssociation(std::string_view name) {
    return FindAssociation(name) != nullptr;
}

bool OpenWithAssociation(std::string_view path) {
    const FileAssociation* association = FindAssociation(path);
    if (!association) return false;
    return WinExec(OpenCommand(association->program, path).c_str(), SW_SHOWNORMAL) > kLastExecError;
}

}  // namespace vurl
