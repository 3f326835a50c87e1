#include "project/analysis/symbols.h"

#include "base/text.h"

namespace vurl {

bool VariableInfo::IsArgument() const {
    using enum StorageClass;
    return storageClass == Argument || storageClass == RegisterArgument || storageClass == OtherArgument ||
           storageClass == StaticArgument || storageClass == OtherStaticArgument;
}

std::string BuildSignatureText(const FunctionInfo& function) {
    StringList arguments;
    for (const VariableInfo& variable : function.variables) {
        if (!variable.IsArgument()) break;
        arguments.push_back(variable.declaration);
    }
    return CatStrings(function.name, '(', arguments.empty() ? "void" : Join(arguments, ", "), ')');
}

}  // namespace vurl
