#include "build/utility_commands.h"

#include <array>

#include "base/paths.h"
#include "build/tools/driver_options.h"

namespace vurl {
namespace {

constexpr std::string_view kInspectorOutput = ".Vurl_Temp\\QOBJ.TMP";
constexpr std::string_view kHexOutput = ".Vurl_Temp\\QHEX.TMP";
constexpr std::string_view kDebugInfoOutput = ".Vurl_Temp\\QPRD.TMP";

// Each of these is empty for what is not set.

std::string_view Flag(bool on, std::string_view option) {
    return on ? option : "";
}

std::string Value(std::string_view option, std::string_view value) {
    return value.empty() ? "" : CatStrings(option, value);
}

std::string QuotedValue(std::string_view option, std::string_view value) {
    return value.empty() ? "" : CatStrings(option, Quoted(value));
}

// A trailing backslash is doubled, since a single one would escape the closing quote and take the
// rest of the command line into the directory.
std::string DirectoryValue(std::string_view option, std::string_view directory) {
    return directory.empty() ? "" : CatStrings(option, QuotedDirectory(directory));
}

std::string_view PagingOption(PagingStyle style) {
    switch (style) {
        case PagingStyle::Standard: return " -p";
        case PagingStyle::Promic: return " -pp";
        case PagingStyle::Noral: return " -pn";
        default: return "";
    }
}

std::string_view PagingOption(PagingMode mode) {
    switch (mode) {
        case PagingMode::Physical: return " +page1";
        case PagingMode::Logical: return " +page2";
        default: return "";
    }
}

UtilityCall WithOutput(const std::string& command, std::string_view outputFile, std::string_view temporary) {
    if (outputFile.empty()) return {CatStrings(command, " -o ", temporary), temporary};
    return {CatStrings(command, " -o ", Quoted(outputFile))};
}

UtilityCall MakeObjInspectorCommand(const ObjInspectorStep& step) {
    UtilityCall call =
        WithOutput(step.commandLine.empty() ? "qobj" : step.commandLine, step.outputFile, kInspectorOutput);
    if (step.outputFile.empty()) call.command += ' ';
    return call;
}

UtilityCall MakeHexConverterCommand(const std::optional<HexConverterSettings>& settings) {
    if (!settings) return WithOutput("qhex", "", kHexOutput);
    std::string command = "qhex" + Value(" -a", settings->startAddress);
    if (settings->format) command += CatStrings(" -f", settings->format);
    command += CatStrings(Flag(settings->noHeader, " -h"), PagingOption(settings->paging),
                          Flag(settings->increasingAddresses, " -s"), Value(" -b", settings->bias),
                          Value(" -e", settings->entry), Value(" -m", settings->bytesPerLine),
                          Value(" +h", QuotedIfBlank(settings->headerString)));
    for (const std::string& segment : settings->segments) command += Value(" -n", segment);
    return WithOutput(command, settings->outputFile, kHexOutput);
}

UtilityCall MakeAbsListerCommand(const AbsListerSettings& settings) {
    return {CatStrings("qlabs", Flag(settings.processLibraries, " -a"), Flag(settings.verbose, " -v"),
                       Flag(settings.projectDirectoryOnly, " -l"), PagingOption(settings.paging),
                       DirectoryValue(" -cl", settings.listingDirectory),
                       QuotedValue(" -r", settings.listingExtension),
                       QuotedValue(" -s", settings.absoluteExtension))};
}

// The step may hold a whole command line or only options.
UtilityCall MakeDebugInfoCommand(const UtilityStep<DebugInfoSettings>& step) {
    const std::string_view line = Trim(step.commandLine);
    const bool namesProgram = !line.empty() && !line.starts_with('-') && !line.starts_with('+');
    std::string command = namesProgram ? std::string{line} : "qprd" + Value(" ", line);

    const DebugInfoSettings settings = step.settings.value_or(DebugInfoSettings{});
    for (const std::string& file : settings.files) command += QuotedValue(" -fl", file);
    for (const std::string& function : settings.functions) command += Value(" -fc", function);
    return WithOutput(command, settings.outputFile, kDebugInfoOutput);
}

UtilityCall MakeIeee695Command(const Ieee695Settings& settings) {
    return {CatStrings("qv695", Flag(settings.verbose, " -v"), Flag(settings.version4, " +V4"),
                       Flag(settings.oldFormat, " +old"), PagingOption(settings.paging),
                       Flag(settings.dataPaging, " +dpage"), Flag(settings.reverseBitFields, " -rb"),
                       QuotedValue(" -o ", settings.outputFile))};
}

UtilityCall MakeDwarfConverterCommand(const DwarfConverterSettings& settings) {
    return {CatStrings("qvdwarf", Flag(settings.verbose, " -v"), Flag(settings.locationInformation, " -loc"),
                       PagingOption(settings.paging), Flag(settings.reverseBitFields, " -rb"),
                       Flag(settings.duplicateHeaders, " +dup"), Flag(settings.stackOffset, " -so"),
                       Value(" -bp", settings.bankStart), Value(" -bs", settings.bankShift),
                       QuotedValue(" -o ", settings.outputFile))};
}

template <typename Settings>
Settings SettingsOrNone(const UtilityStep<Settings>& step) {
    return step.settings.value_or(Settings{});
}

UtilityCall CallWithoutInput(Utility utility, const ProjectRecord& project) {
    switch (utility) {
        case Utility::ObjInspector: return MakeObjInspectorCommand(project.qobj);
        case Utility::HexConverter: return MakeHexConverterCommand(project.qhex.settings);
        case Utility::AbsLister: return MakeAbsListerCommand(SettingsOrNone(project.qlabs));
        case Utility::DebugInfoExaminer: return MakeDebugInfoCommand(project.qprd);
        case Utility::Ieee695Converter: return MakeIeee695Command(SettingsOrNone(project.qv695));
        case Utility::DwarfConverter: return MakeDwarfConverterCommand(SettingsOrNone(project.qvdwarf));
    }
    return {};
}

}  // namespace

UtilityCall MakeUtilityCall(Utility utility, const ProjectRecord& project, std::string_view inputFile) {
    UtilityCall call = CallWithoutInput(utility, project);
    call.command += ' ' + Quoted(inputFile);
    return call;
}

const BuilderStep& StepOf(Utility utility, const ProjectRecord& project) {
    const std::array<const BuilderStep*, 6> steps{&project.qobj, &project.qhex,  &project.qlabs,
                                                  &project.qprd, &project.qv695, &project.qvdwarf};
    return *steps[static_cast<size_t>(utility)];
}

}  // namespace vurl
