#include "tests/unit/support/sample_tools.h"

#include "build/tools/installed_tools.h"

namespace vurl {

void InstallSampleTools() {
    Installed() = {
        .compilers =
            {{.kind = ToolKind::Compiler, .command = "cc", .displayName = "C Compiler", .extensions = ".c"}},
        .assemblers =
            {{.kind = ToolKind::Assembler, .command = "as", .displayName = "Assembler", .extensions = ".s"}},
        .targetSuffixes = {".abc"},
    };
}

}  // namespace vurl
