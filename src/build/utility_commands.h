// The command lines of the post-link utilities.
#pragma once

#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// In the order in which a Build runs them.
enum class Utility {
    ObjInspector,
    HexConverter,
    AbsLister,
    DebugInfoExaminer,
    Ieee695Converter,
    DwarfConverter
};

struct UtilityCall {
    std::string command;
    // Where the output goes when the settings name no file for it, to be shown afterwards; else empty.
    std::string_view temporaryOutput;
};

UtilityCall MakeUtilityCall(Utility utility, const ProjectRecord& project, std::string_view inputFile);

const BuilderStep& StepOf(Utility utility, const ProjectRecord& project);

}  // namespace vurl
