#include "frame/key_table.h"

#include "base/numbers.h"
#include "base/text.h"
#include "resources/commands.h"

namespace vurl {
namespace {

constexpr char kSection[] = "KeyBindings";

// Stored bindings hold the ids, so those that stand twice or have no handler stay as they are.
constexpr KeyCommand kKeyCommands[] = {
    {IDM_NEW, " Open new File"},
    {IDM_OPEN, " Open File"},
    {IDM_OPEN_READ_ONLY, " Load File (read only)"},
    {IDM_SAVE, " Save File"},
    {IDM_SAVE_AS, " Save File As..."},
    {IDM_SAVE_ALL, " Save All Files"},
    {IDM_ADD_TO_PROJECT, " Add File To Project"},
    {IDM_REMOVE_FROM_PROJECT, " Remove File From Project"},
    {IDM_TYPE_C, " Set Default File Type To C "},
    {IDM_TYPE_ASSEMBLER, " Set Default File Type To Assembler "},
    {IDM_TYPE_HEADER, " Set Default File Type To Header (.h)"},
    {IDM_TYPE_C, " Set Default File Type To Link Command"},
    {IDM_TYPE_UNDEFINED, " Set Default File Type To Undefined (any)"},
    {IDM_PRINT, " Print File"},
    {IDM_EXIT, " Exit Vurl"},
    {IDM_CUT, " Cut To Clipboard"},
    {IDM_COPY, " Copy To Clipboard"},
    {IDM_PASTE, " Paste From Clipboard"},
    {IDM_CUT, " Delete Text"},
    {IDM_REPLACE, " Replace Text With Clipboard"},
    {IDM_SEARCH, " Search String"},
    {IDM_SEARCH_NEXT, " Search String Forward"},
    {IDM_SEARCH_PREVIOUS, " Search String BackWards"},
    {IDM_INSERT_FILE, " Insert File"},
    {IDM_SYNTAX_COLORING, " Toggle Syntax Coloring"},
    {IDM_AUTO_SAVE, " Auto Save before C/Asm"},
    {IDM_AUTO_ERRORS, " Automatic Errors Toggle"},
    {IDM_SAVE_CONFIG, " Save Configuration"},
    {IDM_SAVE_CONFIG_ON_EXIT, " Save Configuration on Exit"},
    {IDM_LOAD_PROJECT, " Open Project"},
    {IDM_NEW_APPLICATION, " New Project"},
    {IDM_SAVE_PROJECT, " Save Project"},
    {IDM_SAVE_PROJECT_AS, " Save Project As..."},
    {IDM_CONFIGURE_BUILD, " Configure Build For Project..."},
    {IDM_BUILD, " Build Project..."},
    {IDM_MAKE, " Make Project..."},
    {IDM_EDIT_PROJECT, " Edit Project..."},
    {IDM_CLOSE_PROJECT, " Quit Project..."},
    {IDM_ADD_FILE, " Add File To Project..."},
    {IDM_WORKING_DIRECTORY, " Set Working Directory "},
    {IDM_CONFIGURE_TOOLS, " Configure Tools"},
    {IDM_COMPILE, " Compile File"},
    {IDM_LINK, " Execute Link Command"},
    {IDM_MAKE_COMMAND, " Execute Make Command"},
    {IDM_DEBUGGER, " Call Debugger"},
    {IDM_COMMAND_SHELL, " Start Dos Shell"},
    {IDM_CASCADE, " Cascade Windows"},
    {IDM_TILE_HORIZONTALLY, " Horizontal Windows Tile"},
    {IDM_TILE_VERTICALLY, " Vertical Windows Tile"},
    {IDM_SHOW_OUTPUT_PANE, " Show Error File"},
    {IDM_FIRST_ERROR, " Move To Top Error"},
    {IDM_LAST_ERROR, " Move To Bottom Error"},
    {IDM_NEXT_ERROR, " Move To Next Error"},
    {IDM_PREVIOUS_ERROR, " Move To Prev Error"},
    {IDM_HELP_LIBRARY, " Help on C library"},
    {IDM_HELP_C, " Help on C language"},
    {IDM_HELP_TARGET, " Help on Target Processor"},
    {IDM_HELP_TARGET, " Help on Kernel"},
};

// Only the leading slots are set when there are fewer than four numbers.
void ReadRow(KeyBindingTable& table, int key, std::string_view value) {
    int modifiers = 0;
    for (const std::string_view field : Split(value, ",")) {
        const std::string_view number = Trim(field);
        if (modifiers == kModifierCount || number.empty() || !IsDigit(number.front())) return;
        table[{key, modifiers++}] = ParseLong(number, 10).value;
    }
}

}  // namespace

KeyBindingTable::KeyBindingTable() {
    (*this)[{.key = 0}] = IDM_HELP_VURL;
}

void KeyBindingTable::Read(const Profile& config) {
    for (int key = 0; key < kFunctionKeyCount; ++key)
        ReadRow(*this, key, config.Read(kSection, KeyText({key})));
}

void KeyBindingTable::Write(Profile& config) const {
    for (int key = 0; key < kFunctionKeyCount; ++key) {
        const auto& row = commands_[key];
        config.Write(kSection, KeyText({key}), CatStrings(row[0], ',', row[1], ',', row[2], ',', row[3]));
    }
}

std::string KeyBindingTable::GetKeyBindingText(int id) const {
    for (int key = 0; key < kFunctionKeyCount; ++key) {
        for (const int modifiers : {0, kWithCtrl, kWithShift, kWithCtrl | kWithShift}) {
            if (commands_[key][modifiers] == id) return KeyText({key, modifiers});
        }
    }
    return {};
}

std::map<int, std::string> KeyBindingTable::ChangedKeyTexts(const KeyBindingTable& before) const {
    std::map<int, std::string> texts;
    for (int key = 0; key < kFunctionKeyCount; ++key) {
        for (int modifiers = 0; modifiers < kModifierCount; ++modifiers) {
            const KeySlot slot{key, modifiers};
            if ((*this)[slot] == before[slot]) continue;
            if (before[slot]) texts.emplace(before[slot], GetKeyBindingText(before[slot]));
            if ((*this)[slot]) texts[(*this)[slot]] = KeyText(slot);
        }
    }
    return texts;
}

std::span<const KeyCommand> KeyCommandList() {
    return kKeyCommands;
}

std::string ModifierText(int modifiers) {
    return CatStrings(modifiers & kWithShift ? "<Shift>" : "", modifiers & kWithCtrl ? "<Ctrl>" : "");
}

std::string KeyText(KeySlot slot) {
    return CatStrings(ModifierText(slot.modifiers), "<F", slot.key + 1, ">");
}

std::string WithKeyText(std::string_view item, std::string_view keyText) {
    item = item.substr(0, item.find('<'));
    if (keyText.empty()) return std::string{item};
    return CatStrings(item, !Contains(item, "\t") ? " \t" : item.ends_with(' ') ? "" : " ", keyText);
}

}  // namespace vurl
