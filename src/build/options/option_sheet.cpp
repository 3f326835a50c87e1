#include "build/options/option_sheet.h"

#include <string>

#include "build/options/option_rows.h"
#include "build/options/option_selection.h"
#include "frame/custom_controls.h"
#include "frame/images.h"
#include "frame/message_boxes.h"
#include "frame/property_sheet.h"
#include "resources/options.h"

namespace vurl {
namespace {

constexpr int kLongestUserFlags = 509;

// What the pages share.
struct Sheet {
    ToolDefinition tool;
    std::optional<OptionSheetResult> defaults;  // nothing at the tool's own level
    std::string userFlags;
    bool useDefaults = false;

    bool IsCompiler() const { return tool.kind == ToolKind::Compiler; }
    HICON IconFor(Icon icon) const { return IsCompiler() ? AppIcon(icon) : nullptr; }
};

// Every page has an edit for flags and one for the whole command. Typing in one rewrites the other.
class SheetPage : public PropertyPage {
protected:
    SheetPage(Sheet& sheet, const char* resource, const char* title, Icon icon)
        : PropertyPage(resource, title, sheet.IconFor(icon)), sheet_(sheet) {}

    virtual std::string Flags() const = 0;
    virtual void TakeFlags(Control edit) = 0;
    virtual void TakeCommand(std::string_view text) = 0;

    void ShowPageCommandLine() const {
        ShowFlags();
        ShowCommand();
    }

    void SetUseDefaults(bool on) {
        sheet_.useDefaults = on;
        Item(IDC_USE_DEFAULTS).Check(on);
    }

    void OnSetActive() override {
        SetUseDefaults(sheet_.useDefaults);
        ShowPageCommandLine();
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_COMMAND || wParam != OptEditChanged)
            return PropertyPage::OnMessage(message, wParam, lParam);
        OnTyped(Control{reinterpret_cast<HWND>(lParam)});
        return 0;
    }

    Sheet& sheet_;

private:
    void OnTyped(Control edit) {
        SetUseDefaults(false);
        if (edit.Handle() == Item(IDC_COMMAND_LINE).Handle()) {
            TakeCommand(edit.Text());
            ShowFlags();
        } else {
            TakeFlags(edit);
            ShowCommand();
        }
    }

    void ShowFlags() const { Item(IDC_OPTION_TEXT).SetText(Flags()); }

    void ShowCommand() const {
        const std::string& flags = sheet_.userFlags;
        Item(IDC_COMMAND_LINE)
            .SetText(CatStrings(OptionCommandLine(sheet_.tool), flags.empty() ? "" : " ", flags));
    }
};

class OptionPage final : public SheetPage {
public:
    OptionPage(Sheet& sheet, const char* title, char letter, Icon icon = Icon::Main)
        : SheetPage(sheet, sheet.defaults ? "PROPDEFEDIT" : "PROPEDIT", title, icon),
          letter_(letter),
          rows_(sheet.tool, letter) {}

private:
    std::string Flags() const override { return SelectedWords(sheet_.tool, letter_); }
    void TakeFlags(Control edit) override { rows_.SelectFrom(edit.Text(), letter_); }
    void TakeCommand(std::string_view text) override { rows_.SelectFrom(text); }

    void OnInit() override { rows_.Fill(List(IDC_OPTION_LIST)); }

    void OnCommand(int id, int notification) override {
        if (id == IDC_OPTION_LIST && notification == LBN_SELCHANGE && rows_.Toggle()) {
            SetUseDefaults(false);
            ShowPageCommandLine();
        } else if (id == IDC_USE_DEFAULTS && sheet_.defaults) {
            // It reselects the options alone: the user flags stay as the User Flags page holds them.
            sheet_.useDefaults = Item(IDC_USE_DEFAULTS).IsChecked();
            rows_.SelectFrom(sheet_.defaults->commandLine);
            ShowPageCommandLine();
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_DRAWITEM) return SheetPage::OnMessage(message, wParam, lParam);
        rows_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }

    char letter_;
    OptionRows rows_;
};

// The build passes the project's object and listing directories to the compiler itself.
void RemoveRefusedFlags(Control edit) {
    while (const auto refused = FindRefusedFlag(edit.Text(), HIWORD(edit.Send(EM_GETSEL)))) {
        VurlMultError(refused->complaint, "Can't Specify a private one");
        edit.SetText(edit.Text().erase(refused->start, refused->end - refused->start));
        edit.Focus();
        edit.Send(EM_SETSEL, refused->start, static_cast<LPARAM>(refused->start));
    }
}

class UserFlagsPage final : public SheetPage {
public:
    explicit UserFlagsPage(Sheet& sheet) : SheetPage(sheet, "USEREDIT", "User Flags", Icon::Main) {}

private:
    std::string Flags() const override { return sheet_.userFlags; }
    void TakeCommand(std::string_view text) override { SelectOptionsFromString(text, sheet_.tool); }

    void TakeFlags(Control edit) override {
        if (sheet_.IsCompiler()) RemoveRefusedFlags(edit);
        sheet_.userFlags = edit.Text();
    }

    void OnInit() override { Item(IDC_OPTION_TEXT).LimitText(kLongestUserFlags); }
};

std::optional<OptionSheetResult> Run(HWND owner, Sheet& sheet, std::string_view captionEnd) {
    OptionPage general{sheet, "General", kGeneralPage};
    OptionPage optimizer{sheet, "Optimizer", kOptimizerPage};
    OptionPage listings{sheet, "Listings", kListingsPage, Icon::ListingFile};
    OptionPage miscellaneous{sheet, "Miscellaneous", kMiscellaneousPage};
    UserFlagsPage userFlags{sheet};

    const std::string caption =
        CatStrings(sheet.IsCompiler() ? "Compiler Options " : "Assembler Options ", captionEnd);
    if (!RunPropertySheet(owner, caption, {&general, &optimizer, &listings, &miscellaneous, &userFlags},
                          sheet.IconFor(Icon::Option))) {
        return std::nullopt;
    }
    if (sheet.useDefaults) return OptionSheetResult{};
    return OptionSheetResult{OptionCommandLine(sheet.tool), sheet.userFlags};
}

}  // namespace

std::optional<OptionSheetResult> RunToolOptionSheet(const ToolDefinition& tool) {
    Sheet sheet{.tool = tool, .userFlags = tool.userFlags};
    SelectOptionsFromString(tool.optionString, sheet.tool);
    return Run(MainWindow(), sheet, "");
}

std::optional<OptionSheetResult> RunOwnOptionSheet(HWND owner, const ToolDefinition& tool,
                                                   std::string_view name, const OptionSheetResult& own,
                                                   const OptionSheetResult& defaults) {
    Sheet sheet{.tool = tool,
                .defaults = defaults,
                .userFlags = (own.userFlags.empty() ? defaults : own).userFlags,
                .useDefaults = own.IsEmpty()};
    SelectOptionsFromString((own.commandLine.empty() ? defaults : own).commandLine, sheet.tool);
    return Run(owner, sheet, CatStrings("for: ", name));
}

}  // namespace vurl
