/*
 * Takes the default tool commands from a profile in the install directory. The start-up path runs
 * the reload first and then adds the library definitions, which a later reload leaves alone.
 */
#include "project/default_project.h"

#include "base/win/files.h"
#include "build/tools/installed_tools.h"
#include "build/tools/tool_profile.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "frame/toolbar.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

std::string ToolProfilePath() {
    return InstallDirectory() + ToolProfileFile();
}

}  // namespace

// Both checks come before the first assignment, so a failure keeps the earlier defaults whole. The
// compiler and assembler lists must already have a first entry.
bool ReloadDefaultToolCommands() {
    const ProfileFile file = ReadProfileFile(ToolProfilePath());
    if (file.fault == ProfileFile::Fault::NotText) {
        VurlMultError("Can't Read file: ", ToolProfilePath(), kNotProfileText);
        return false;
    }
    const DefaultCommands commands = ReadDefaultCommands(Profile{file.text});
    if (!commands.complaint.empty()) {
        VurlError(commands.complaint);
        return false;
    }
    CompilerList().front().optionString = commands.compiler;
    AssemblerList().front().optionString = commands.assembler;

    ProjectRecord& project = DefaultProject();
    project.qobj.commandLine = commands.qobj;
    project.qprd.commandLine = commands.qprd;
    project.qprd.program = "qprd";
    project.qlabs.commandLine = commands.qlabs;
    project.qhex.commandLine = commands.qhex;
    // A profile without a debugger keeps the command that was there.
    if (!commands.debugger.empty()) project.debuggers[0].command = commands.debugger;
    project.linker = {};
    project.librarian = {.createNew = true};
    return true;
}

bool LoadDefaultToolCommands() {
    if (!ReloadDefaultToolCommands()) return false;
    // The profile's debugger can be started before any project is opened.
    EnableRunToolButtons();
    LibraryDefinitions& libraries = Installed().libraries;
    libraries = ReadLibDefinitions(LoadProfile(ToolProfilePath()));
    for (const std::string_view complaint : libraries.complaints) VurlError(complaint);
    // Complaints alone do not fail the start; a lack of default definitions does, although the
    // commands are filled in by then.
    return !libraries.defaults.empty();
}

}  // namespace vurl
