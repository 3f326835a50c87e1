#pragma once

#include <string>
#include <vector>

#include "rules/preprocessor.h"

namespace n16 {

enum class StepKind { Pointer = 1, Function, Array };

struct TypeStep {
    StepKind kind;
    unsigned length = 0;  // of an array; 0 unless it is written as a number
};

struct CType {
    int base = 0;  // its code in the analysis file
    std::string tag;
    std::vector<TypeStep> steps;  // from the name outwards
};

struct Declared {
    std::string name;
    CType type;  // of a function, what it returns
    size_t line = 0;
};

struct Definition : Declared {
    std::string file;
    bool isStatic = false;
    bool isFunction = false;
    size_t lastLine = 0;
    std::vector<Declared> arguments;
};

// The functions and the variables that a source defines outside any block. Typedefs are followed,
// macros are not; a declaration that is not understood is left out.
std::vector<Definition> FindDefinitions(const std::vector<SourceLine>& lines);

}  // namespace n16
