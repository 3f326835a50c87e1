#include "build/linkfile/symbol_dialog.h"

#include <algorithm>

#include "build/linkfile/link_dialog.h"
#include "build/linkfile/link_lines.h"
#include "frame/message_boxes.h"
#include "resources/link_file.h"

namespace vurl {
namespace {

struct KindButton {
    int id;
    SymbolKind kind;
    StringList (*choices)(const StringList& linkFile);  // null for a value that is typed
};

constexpr KindButton kKindButtons[] = {
    {IDC_SYM_ABSOLUTE, SymbolKind::Absolute, nullptr},
    {IDC_SYM_SYMBOL, SymbolKind::Symbol, SymbolNames},
    {IDC_SYM_CURRENT_PC, SymbolKind::CurrentPc, SegmentNamesAndSections},
    {IDC_SYM_START, SymbolKind::Start, SegmentNames},
    {IDC_SYM_END, SymbolKind::End, SegmentNames},
    {IDC_SYM_SIZE, SymbolKind::Size, SegmentNames},
    {IDC_SYM_PHYSICAL_START, SymbolKind::PhysicalStart, SegmentNames},
    {IDC_SYM_PHYSICAL_END, SymbolKind::PhysicalEnd, SegmentNames},
};

class SymbolDialog : public LinkDialog {
public:
    SymbolDialog(const StringList& linkFile, const std::optional<SymbolDefinition>& symbol)
        : LinkDialog("LKFSYMB"),
          linkFile_(linkFile),
          symbol_(symbol.value_or(SymbolDefinition{})),
          isNew_(!symbol) {}

    const SymbolDefinition& Result() const { return symbol_; }

private:
    void OnInit() override {
        Item(IDC_SYM_NAME).SetText(symbol_.name);
        ShowKind(*std::ranges::find(kKindButtons, symbol_.kind, &KindButton::kind));
        // Unchecking takes a button's tab stop away; tabbing onto one would count as a click.
        for (const KindButton& button : kKindButtons) Item(button.id).Check(&button == button_);
        if (button_->choices) {
            SelectValue();
        } else {
            Item(IDC_SYM_VALUE).SetText(symbol_.value);
        }
    }

    // The list's own search ignores case, and would take _Start for _start. A definition that the
    // list lacks leaves the field empty.
    void SelectValue() const {
        const ListControl list = List(IDC_SYM_CHOICE);
        const StringList entries = list.Entries();
        const auto same = std::ranges::find(entries, symbol_.value);
        if (same != entries.end()) list.Select(static_cast<int>(same - entries.begin()));
    }

    void OnCommand(int id, int notification) override {
        const auto button = std::ranges::find(kKindButtons, id, &KindButton::id);
        // Tabbing onto a radio button clicks it, which must not empty the definition.
        if (notification != BN_CLICKED || button == std::end(kKindButtons) || button == button_) return;
        ShowKind(*button);
        if (isNew_ || button->kind == SymbolKind::Symbol) List(IDC_SYM_CHOICE).Select(0);
    }

    void ShowKind(const KindButton& button) {
        button_ = &button;
        Item(IDC_SYM_VALUE).Show(!button.choices);
        Item(IDC_SYM_CHOICE).Show(button.choices);
        if (button.choices) List(IDC_SYM_CHOICE).SetEntries(button.choices(linkFile_));
    }

    bool OnOk() override {
        const int field = button_->choices ? IDC_SYM_CHOICE : IDC_SYM_VALUE;
        if (IsMissing(IDC_SYM_NAME, " Missing Symbol name") ||
            IsMissing(field, button_->choices ? " Missing Segment name" : " MISSING Symbol Value") ||
            HoldsComment(IDC_SYM_NAME) || HoldsComment(field) || NameHoldsEquals()) {
            return false;
        }
        symbol_.name = Item(IDC_SYM_NAME).Text();
        // The rest of an expression stays as long as its beginning does.
        if (const std::string value = Item(field).Text();
            button_->kind != symbol_.kind || value != symbol_.value) {
            symbol_ = {symbol_.name, button_->kind, value};
        }
        return true;
    }

    // The line's first '=' ends the name: one inside it would define another symbol.
    bool NameHoldsEquals() const {
        if (!Contains(Item(IDC_SYM_NAME).Text(), "=")) return false;
        VurlBeep();
        VurlError("A '=' ends the symbol name in a link file: it cannot stand in the name");
        Item(IDC_SYM_NAME).Focus();
        return true;
    }

    const StringList& linkFile_;
    SymbolDefinition symbol_;
    bool isNew_;
    const KindButton* button_ = nullptr;
};

}  // namespace

std::optional<SymbolDefinition> AskSymbol(const StringList& linkFile,
                                          const std::optional<SymbolDefinition>& symbol) {
    SymbolDialog dialog{linkFile, symbol};
    if (!dialog.RunModal()) return std::nullopt;
    return dialog.Result();
}

}  // namespace vurl
