#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

#include "base/win/controls.h"
#include "base/win/handles.h"
#include "build/options/settings_dialog.h"
#include "build/tools/tool_definition.h"

namespace vurl {

// The options of a tool, or of one of its pages, as the check rows of an owner-drawn list.
class OptionRows {
public:
    explicit OptionRows(ToolDefinition& tool, char page = kAllPages);

    void Fill(ListControl list);
    // Answers the dialog's WM_DRAWITEM.
    void Draw(const DRAWITEMSTRUCT& row) const;
    // Toggles the option of the row that has become the selection; false when there is none.
    bool Toggle();
    // Selects exactly those of a page's options whose words stand in the text.
    void SelectFrom(std::string_view text, char page = kAllPages);
    // The row of the last word that names an option becomes the current one, so that the arrow keys
    // go on from there. Nothing moves when no word names one.
    void MoveToLastNamed(std::string_view text) const;

private:
    void DropIncompatible(const ToolOption& selected);

    ToolDefinition& tool_;
    std::vector<ToolOption*> options_;  // by row
    HWND list_ = nullptr;
    UniqueBitmap checked_;
    UniqueBitmap unchecked_;
};

// A dialog with the option rows of a tool. It works on a copy of the tool.
class OptionListDialog : public SettingsDialog {
protected:
    OptionListDialog(const char* resource, const ToolDefinition& tool, std::string_view optionString);

    // For OnInit. The action follows every click on a row.
    void BindOptionRows(const Action& onToggle = {});
    const ToolDefinition& Tool() const { return tool_; }
    OptionRows& Rows() { return rows_; }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ToolDefinition tool_;
    OptionRows rows_{tool_};
};

}  // namespace vurl
