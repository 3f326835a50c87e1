#include "frame/target_dll.h"

#include "base/win/handles.h"
#include "frame/host.h"
#include "frame/message_boxes.h"

namespace vurl {
namespace {

HMODULE library;  // no owner: a library must not be freed while the process is being torn down
TargetFunctions functions;

template <typename Pointer>
bool Find(Pointer& function, const char* name) {
    function = FindExport<Pointer>(library, name);
    return function != nullptr;
}

const char* FindFunctions() {
    if (!Find(functions.isADirective, "isADirective")) return "\n Missing Function: isAdirective";
    if (!Find(functions.isMnemonic, "isMnemonic")) return "\n Missing Function: isMnemonic";
    if (!Find(functions.getDirectives, "getDirectives")) return "\n Missing Function: getDirectives";
    if (!Find(functions.getMnemonics, "getMnemonics")) return "\n Missing Function: getMnemonics";
    return nullptr;
}

}  // namespace

bool LoadTargetDll(std::string_view name) {
    library = LoadLibraryA(CatStrings(InstallDirectory(), name).c_str());
    if (!library) {
        VurlMultError(" Can't LOCATE DLL: ", name);
        return false;
    }
    const char* complaint = FindFunctions();
    if (complaint) VurlMultError(" WRONG DLL: ", name, complaint);
    return !complaint;
}

void FreeTargetDll() {
    functions = {};
    FreeLibrary(library);
    library = nullptr;
}

const TargetFunctions& TargetDll() {
    return functions;
}

}  // namespace vurl
