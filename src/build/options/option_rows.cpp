#include "build/options/option_rows.h"

#include <algorithm>
#include <cstdlib>

#include "base/win/drawing.h"
#include "base/win/window.h"
#include "build/options/option_selection.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "resources/options.h"

namespace vurl {
namespace {

constexpr int kRowPadding = 3;
constexpr int kLabelLeft = 20;

int RowHeight() {
    LOGFONTA font{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return std::abs(font.lfHeight) + kRowPadding;
}

}  // namespace

OptionRows::OptionRows(ToolDefinition& tool, char page)
    : tool_(tool),
      checked_(LoadBitmapA(AppInstance(), "CHECK")),
      unchecked_(LoadBitmapA(AppInstance(), "UNCHECK")) {
    for (ToolOption& option : tool.options) {
        if (option.IsOnPage(page)) options_.push_back(&option);
    }
}

void OptionRows::Fill(ListControl list) {
    list_ = list.Handle();
    list.Send(LB_SETITEMHEIGHT, 0, RowHeight());
    for (const ToolOption* option : options_) list.Add(option->label);
}

void OptionRows::Draw(const DRAWITEMSTRUCT& row) const {
    if (row.itemID >= options_.size()) return;
    const ToolOption& option = *options_[row.itemID];
    FillRect(row.hDC, &row.rcItem, GetSysColorBrush(COLOR_WINDOW));
    DrawBitmap(row.hDC, (option.selected ? checked_ : unchecked_).get(), row.rcItem.left, row.rcItem.top);

    RECT label = row.rcItem;
    label.left += kLabelLeft;
    DrawTextA(row.hDC, option.label.c_str(), -1, &label,
              DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX | DT_END_ELLIPSIS);
}

bool OptionRows::Toggle() {
    const auto row = ListControl{list_}.Selection();
    if (!row) return false;
    ToolOption& option = *options_.at(*row);
    option.selected = !option.selected;
    Repaint(list_);
    if (option.selected && tool_.kind != ToolKind::Assembler) DropIncompatible(option);
    return true;
}

// The user sees what is dropped from the same page, and is told of the rest.
void OptionRows::DropIncompatible(const ToolOption& selected) {
    const auto dropped = DropIncompatibleOptions(tool_, selected);
    Repaint(list_);
    for (const ToolOption* option : dropped) {
        if (option->page == selected.page) continue;
        VurlMultInfo("Option ", selected.word, " Is Incompatible with Option ", option->word);
    }
}

void OptionRows::SelectFrom(std::string_view text, char page) {
    SelectOptionsFromString(text, tool_, page);
    Repaint(list_);
}

void OptionRows::MoveToLastNamed(std::string_view text) const {
    const auto words = OptionWords(text);
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const auto row =
            std::ranges::find_if(options_, [&](const ToolOption* option) { return option->word == *word; });
        if (row == options_.end()) continue;
        ListControl{list_}.Select(static_cast<int>(row - options_.begin()));
        return;
    }
}

OptionListDialog::OptionListDialog(const char* resource, const ToolDefinition& tool,
                                   std::string_view optionString)
    : SettingsDialog(resource), tool_(tool) {
    SelectOptionsFromString(optionString, tool_);
}

void OptionListDialog::BindOptionRows(const Action& onToggle) {
    rows_.Fill(List(IDC_OPTION_LIST));
    On(IDC_OPTION_LIST, LBN_SELCHANGE, [this, onToggle] {
        if (rows_.Toggle() && onToggle) onToggle();
    });
}

std::optional<LRESULT> OptionListDialog::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_DRAWITEM) return std::nullopt;
    rows_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
}

}  // namespace vurl
