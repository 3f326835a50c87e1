// What the analysis knows of a source: its functions and variables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vurl {

// The compiler's numbers, 1 to 22. Only those that are told apart here have names.
enum class StorageClass : std::uint8_t {
    Static = 1,
    Argument = 2,
    RegisterArgument = 5,
    Public = 6,
    OtherArgument = 7,
    StaticArgument = 14,
    OtherStaticArgument = 15,
    Typedef = 17,
    Local = 18,
};

struct Symbol {
    std::string name;
    std::string declaration;
    StorageClass storageClass{};
    int line = 0;           // where its definition begins
    std::string otherFile;  // the included source that defines it; empty for the project file itself
};

struct VariableInfo : Symbol {
    std::uint32_t value = 0;  // for an argument, its offset on the stack

    bool IsArgument() const;
    // Only these are listed and found by name.
    bool IsPublic() const { return storageClass == StorageClass::Public; }
};

struct FunctionInfo : Symbol {
    int lastLine = 0;
    std::vector<VariableInfo> variables;  // the arguments in their order, then the locals

    bool IsStatic() const { return storageClass == StorageClass::Static; }
};

struct SourceSymbols {
    std::vector<FunctionInfo> functions;
    std::vector<VariableInfo> variables;

    bool IsEmpty() const { return functions.empty() && variables.empty(); }
};

// "main(int  argc, char  **argv)", or "name(void)".
std::string BuildSignatureText(const FunctionInfo& function);

}  // namespace vurl
