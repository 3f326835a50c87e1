#include "build/options/select_tool.h"

#include <vector>

#include "frame/dialog.h"
#include "frame/message_boxes.h"
#include "resources/options.h"

namespace vurl {
namespace {

class ToolSelectionDialog final : public Dialog {
public:
    ToolSelectionDialog(ToolList& tools, const ToolDefinition* current)
        : Dialog("TOOLSEL", IDC_SETTINGS_OK, IDC_SETTINGS_CANCEL), tools_(tools), current_(current) {}

    ToolDefinition* Chosen() const { return chosen_; }

private:
    void OnInit() override {
        const ListControl list = List(IDC_TOOL_LIST);
        for (ToolDefinition& tool : tools_) {
            if (tool.Name().empty()) {
                VurlError("Unnamed Tool ");
                continue;
            }
            listed_.push_back(&tool);
            const int row = list.Add(tool.Name());
            if (&tool == current_) list.Select(row);
        }
    }

    bool OnOk() override {
        if (const auto row = List(IDC_TOOL_LIST).Selection()) chosen_ = listed_.at(*row);
        return true;
    }

    ToolList& tools_;
    std::vector<ToolDefinition*> listed_;
    const ToolDefinition* current_;
    ToolDefinition* chosen_ = nullptr;
};

}  // namespace

ToolDefinition* SelectTool(ToolList& tools, const ToolDefinition* current) {
    if (tools.size() == 1) return &tools.front();
    ToolSelectionDialog dialog{tools, current};
    dialog.RunModal();
    return dialog.Chosen();
}

}  // namespace vurl
