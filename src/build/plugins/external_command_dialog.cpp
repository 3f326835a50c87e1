#include "build/plugins/external_command_dialog.h"

#include "build/plugins/parser_plugins.h"
#include "frame/dialog.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/project_menu.h"
#include "resources/plugins.h"

namespace vurl {
namespace {

class ExtToolDialog final : public Dialog {
public:
    explicit ExtToolDialog(ExternalToolSettings& settings) : Dialog("EXTTOOL"), settings_(settings) {}

private:
    void OnInit() override {
        const ListControl parsers = List(IDC_EXTTOOL_PARSER);
        for (const ParserPlugin& plugin : ParserPluginList()) parsers.Add(plugin.displayName);
        parsers.Select(parsers.Find(settings_.parserName));
        Item(IDC_EXTTOOL_PARSE_ERRORS).Check(settings_.parseErrors);
        Item(IDC_EXTTOOL_COMMAND).SetText(settings_.commandLine);
    }

    bool OnOk() override {
        settings_ = {.parseErrors = Item(IDC_EXTTOOL_PARSE_ERRORS).IsChecked(),
                     .parserName = Item(IDC_EXTTOOL_PARSER).Text(),
                     .commandLine = Item(IDC_EXTTOOL_COMMAND).Text()};
        return true;
    }

    ExternalToolSettings& settings_;
};

}  // namespace

void ExternalCommandDialog() {
    if (ExtToolDialog{CurrentProject().externalTool}.RunModal()) SetProjectModified();
    EnableProjectTools();
}

}  // namespace vurl
