// Which command each function key runs, and how that is stored and shown.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/profile.h"

namespace vurl {

constexpr int kFunctionKeyCount = 12;
constexpr int kWithShift = 1;
constexpr int kWithCtrl = 2;
constexpr int kModifierCount = 4;

struct KeySlot {
    int key = 0;  // 0 is F1
    int modifiers = 0;
};

// A command id for each slot, 0 for none. A new table has only F1, for help.
class KeyBindingTable {
public:
    KeyBindingTable();

    int& operator[](KeySlot slot) { return commands_[slot.key][slot.modifiers]; }
    int operator[](KeySlot slot) const { return commands_[slot.key][slot.modifiers]; }

    void Read(const Profile& config);
    void Write(Profile& config) const;

    // Of the first slot that is bound to the command; empty when none is.
    std::string GetKeyBindingText(int id) const;
    // For each command that has gained or lost a key since then, the key that its menu item is to show.
    std::map<int, std::string> ChangedKeyTexts(const KeyBindingTable& before) const;

private:
    std::array<std::array<int, kModifierCount>, kFunctionKeyCount> commands_{};
};

struct KeyCommand {
    int id;
    const char* text;
};

// The commands that are offered for binding.
std::span<const KeyCommand> KeyCommandList();

// "<Shift><Ctrl>" and "<Shift><Ctrl><F5>".
std::string ModifierText(int modifiers);
std::string KeyText(KeySlot slot);
// A menu item's text with that key, or none, in place of the function key that it shows.
std::string WithKeyText(std::string_view item, std::string_view keyText);

}  // namespace vurl
