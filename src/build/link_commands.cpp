/*
 * Composes the command lines of qlnk and qlib from the project's settings, and the list file text
 * that the qlib command refers to. Nothing is run or written here; the callers do that. Each
 * optional part ends in its own blank, so parts can be left out without leaving gaps or running
 * words together.
 */
#include "build/link_commands.h"

#include "base/paths.h"
#include "build/source_commands.h"
#include "build/tools/driver_options.h"
#include "build/tools/file_classes.h"
#include "build/tools/installed_tools.h"
#include "project/targets/generated_names.h"

namespace vurl {
namespace {

// The trailing backslash goes before quoting, since a backslash right before a closing quote can
// be read as escaping that quote.
void AddLibraryOption(std::string& command, std::string_view directory) {
    command += CatStrings("-l", QuotedDirectory(WithoutTrailingBackslash(directory)), ' ');
}

void AddLibraryPathOptions(std::string& command, std::string_view list) {
    for (const std::string_view directory : Split(list, ";")) AddLibraryOption(command, directory);
}

// An empty name drops the option as well, so that the option does not take the next word as its
// file.
void AddFileOption(std::string& command, std::string_view option, std::string_view file) {
    if (!file.empty()) command += CatStrings(option, ' ', Quoted(file), ' ');
}

// With a positive size the linker uses banks unless told not to; with a negative one, only when told to.
std::string BankOption(int bankSize, bool banked, LinkOccasion occasion) {
    // With 16 and no banks the option is "-bs0 ", on either occasion. With -16 and banks a build
    // gets "-bs16 ", while a link alone gets nothing, as it would for 16.
    if (bankSize == 0) return "";
    if (bankSize > 0 || occasion == LinkOccasion::Alone) return banked ? "" : "-bs0 ";
    // Widened before the sign is turned, because the negative of the smallest int does not fit in
    // an int.
    return banked ? CatStrings("-bs", -std::int64_t{bankSize}, ' ') : "";
}

// The object directory and the object's own name, joined by a backslash even where the directory
// ends in one, or else the object beside its source.
std::string LibrarianObjectName(const ProjectRecord& project, const ProjectFile& file) {
    const std::string object = ObjectName(file.path);
    return project.objectDirectory.empty() ? object
                                           : CatStrings(project.objectDirectory, '\\', FileNamePart(object));
}

}  // namespace

// The directories go in a fixed order: compiler libraries, object directory, then the libraries
// path and the object path of the project.
std::string LinkerCommand(const ProjectRecord& project, int bankSize, LinkOccasion occasion) {
    const LinkerSettings& linker = project.linker;
    std::string command = "qlnk ";
    if (!linker.optionString.empty()) command += linker.optionString + ' ';
    if (!CompilerLibDir().empty()) AddLibraryOption(command, CompilerLibDir());
    if (!project.objectDirectory.empty()) AddLibraryOption(command, project.objectDirectory);
    if (linker.verbose) command += "-v ";
    if (linker.symbolsOnly) command += "-s ";
    if (linker.physicalMap) command += "-p ";
    command += BankOption(bankSize, linker.bankSpecification, occasion);
    AddFileOption(command, "-o", linker.outputFile);
    AddFileOption(command, "-m", linker.mapFile);
    AddFileOption(command, "-e", linker.errorFile);
    AddLibraryPathOptions(command, linker.librariesPath);
    AddLibraryPathOptions(command, project.objectPath);
    // The command file comes last and without an option letter. The generated name takes
    // precedence over the one in the settings.
    return command + Quoted(project.HasAutomaticLinkFile() ? GetLinkFileName(project) : linker.commandFile);
}

std::string LibrarianCommand(const LibrarianSettings& settings) {
    return CatStrings("qlib -em ", settings.noPathNames ? "-p " : "", settings.createNew ? "-c " : "",
                      "-e -i ", kLibrarianListFile, ' ',
                      settings.outputFile.empty() ? "" : Quoted(settings.outputFile));
}

std::string LibrarianFileList(const ProjectRecord& project) {
    std::string text;
    for (const ProjectFile* file : AllFiles(project, WalkOrder::TopLevelFirst)) {
        text += Quoted(LibrarianObjectName(project, *file)) + '\n';
    }
    return text;
}

}  // namespace vurl
