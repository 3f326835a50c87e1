#pragma once

namespace vurl {

// Replaces the installed tools with the compiler "cc" (named "C Compiler", for .c), the assembler
// "as" (named "Assembler", for .s) and the target suffix ".abc". Nothing else is set.
void InstallSampleTools();

}  // namespace vurl
