// Works the option sheet of a compiler or an assembler, and the option rows of any dialog.
#pragma once

#include <string>
#include <string_view>

#include "resources/options.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {

// With the mouse. It returns at once, as the click may bring up a message.
void BeginClickingOption(Ide& ide, const DialogWindow& dialog, std::string_view label);
void ClickOption(Ide& ide, const DialogWindow& dialog, std::string_view label);

class OptionSheet {
public:
    // Waits for the sheet.
    OptionSheet(Ide& ide, std::string_view caption) : ide_(&ide), sheet_(ide.Dialog(caption)) {}

    DialogWindow Page(std::string_view title = {}) const { return sheet_.Page(title); }
    void Click(std::string_view optionLabel) const { ClickOption(*ide_, Page(), optionLabel); }

    std::string Flags() const { return Page().Item(IDC_OPTION_TEXT).Text(); }
    std::string Command() const { return Page().Item(IDC_COMMAND_LINE).Text(); }
    bool UsesDefaults() const { return Page().Item(IDC_USE_DEFAULTS).IsChecked(); }

    // With IDOK or IDCANCEL.
    void Close(int button) const { sheet_.Close(button); }

private:
    Ide* ide_;
    DialogWindow sheet_;
};

}  // namespace vurl::test
