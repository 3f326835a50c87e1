/*
 * Fills the lists of installed tools from the option files in the install directory. Each file is
 * read whole, parsed by the kind of its tool and moved into the shared list or definition that the
 * rest of the program uses. Start-up runs this as the last step of RegisterClasses, when the main
 * menu it changes already exists.
 */
#include "app/option_files.h"

#include <utility>

#include "base/win/files.h"
#include "base/win/guard.h"
#include "build/tools/installed_tools.h"
#include "build/tools/option_file.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "resources/commands.h"

namespace vurl {
namespace {

bool ReadToolOptionFile(ToolList& tools, std::string_view name, ToolKind kind, std::string_view complaint) {
    // A file that can't be read counts as empty text. It then yields no tools, so a missing file
    // and one without tools end in the same complaint.
    const std::string text = ReadWholeFile(CatStrings(InstallDirectory(), name)).value_or("");
    OptionFile file =
        kind == ToolKind::Utility ? ParseUtilityOptionFile(text) : ParseToolOptionFile(text, kind);
    if (file.malformedLine) {
        VurlMultError("INCORRECT OPTIONS: ", *file.malformedLine, "\n", " IN FILE: ", name);
        EndProcess(ExitCode::MalformedOptionFile);
    }
    tools = std::move(file.tools);
    if (tools.empty()) VurlError(complaint);
    return !tools.empty();
}

bool ReadSingleTool(ToolDefinition& tool, std::string_view name, ToolKind kind, std::string_view complaint) {
    ToolList tools;
    if (!ReadToolOptionFile(tools, name, kind, complaint)) return false;
    // A true result above guarantees at least one tool, so front() is valid. Further tools in the
    // file are dropped.
    tool = std::move(tools.front());
    return true;
}

bool CheckLinkerConfigFile() {
    // This just finds out early whether the file can be read; its text is not kept.
    const bool readable = ReadWholeFile(InstallDirectory() + LinkerConfigFile()).has_value();
    if (!readable) VurlError("Missing Linker Config File");
    return readable;
}

}  // namespace

bool LoadOptionFiles() {
    // The chain stops at the first file that fails, so the user gets one complaint and the later
    // files are not read.
    const bool loaded =
        ReadToolOptionFile(AssemblerList(), AsmOptionsFile(), ToolKind::Assembler,
                           "Missing Asm Options File") &&
        ReadToolOptionFile(CompilerList(), CompilerOptionsFile(), ToolKind::Compiler,
                           "Missing Compiler Options File") &&
        ReadSingleTool(LinkerDefinition(), "QLNK.OPT", ToolKind::Linker, "Missing Linker Options File") &&
        CheckLinkerConfigFile() &&
        ReadSingleTool(ObjInspectorDefinition(), "QOBJ.OPT", ToolKind::Utility,
                       "Missing Qobj Options File") &&
        ReadSingleTool(DebugInfoDefinition(), "QPRD.OPT", ToolKind::Utility, "Missing Qprd Options File");

    // The menu texts become plural when there is a choice: two compilers give "&Compilers", while
    // one leaves the text as it was.
    if (CompilerList().size() > 1) SetCommandText(MainMenu(), IDM_SETUP_COMPILER, "&Compilers");
    if (AssemblerList().size() > 1) SetCommandText(MainMenu(), IDM_SETUP_ASSEMBLER, "&Assemblers");
    return loaded;
}

}  // namespace vurl
