// Stand-in for the librarian.

#include <cstdio>

#include "programs/program.h"
#include "rules/image.h"
#include "rules/text.h"

namespace n16 {
namespace {

constexpr std::string_view kTool = "qlib";

enum class Action { AddObjects, ListModules, ListSymbols };

struct LibrarianOptions {
    Action action = Action::AddObjects;
    bool create = false;
    bool dropPaths = false;
    std::string listFile;
};

bool TakeOption(Arguments& arguments, LibrarianOptions& options) {
    if (arguments.TakeFlag({"-t"})) {
        options.action = Action::ListModules;
    } else if (arguments.TakeFlag({"-s"})) {
        options.action = Action::ListSymbols;
    } else if (arguments.TakeFlag({"-c"})) {
        options.create = true;
    } else if (arguments.TakeFlag({"-p"})) {
        options.dropPaths = true;
    } else if (const auto listFile = arguments.TakeValue("-i")) {
        options.listFile = *listFile;
    } else {
        return arguments.TakeFlag({"-e", "-em", "-v"});
    }
    return true;
}

std::optional<Image> Load(const std::string& path, ImageKind kind, Diagnostics& diagnostics) {
    const std::optional<std::string> text = ReadWholeFile(path);
    std::optional<Image> image = text ? ParseImage(*text) : std::nullopt;
    if (image && image->kind == kind) return image;
    diagnostics.CannotOpen(path + (kind == ImageKind::Library ? " as a library" : " as an object"));
    return std::nullopt;
}

void List(const std::string& path, Action action, Diagnostics& diagnostics) {
    const std::optional<Image> library = Load(path, ImageKind::Library, diagnostics);
    if (!library) return;
    if (action == Action::ListSymbols) {
        std::fputs(ListSymbols(*library).c_str(), stdout);
    } else {
        for (const Module& module : library->modules) std::puts(module.name.c_str());
    }
}

void AddObjects(const std::string& path, const LibrarianOptions& options, Diagnostics& diagnostics) {
    const auto objects = ReadNameList(options.listFile);
    if (!objects) return diagnostics.CannotOpen(options.listFile);
    const bool isNew = options.create || !ReadWholeFile(path);
    std::optional<Image> library =
        isNew ? Image{ImageKind::Library, {}} : Load(path, ImageKind::Library, diagnostics);
    if (!library) return;

    for (const std::string& file : *objects) {
        const std::optional<Image> object = Load(file, ImageKind::Object, diagnostics);
        if (!object || object->modules.empty()) continue;
        const std::string name(options.dropPaths ? FileNameOf(file) : file);
        std::erase_if(library->modules, [&](const Module& module) { return module.name == name; });
        library->modules.push_back({name, object->modules.front().symbols});
    }
    if (!diagnostics.Failed()) WriteTextFile(path, FormatImage(*library), diagnostics);
}

int Run(Arguments arguments) {
    LibrarianOptions options;
    std::vector<std::string> libraries;
    while (!arguments.AtEnd()) {
        if (arguments.TakeFlag({"-vers"})) return ShowVersion("N16 Librarian");
        if (!arguments.AtOption()) {
            libraries.push_back(arguments.Take());
        } else if (!TakeOption(arguments, options)) {
            return RejectCommand(kTool, "unknown option " + arguments.Take());
        }
    }
    if (libraries.size() != 1) return RejectCommand(kTool, "needs the name of one library");

    Diagnostics diagnostics(kTool);
    if (options.action != Action::AddObjects) {
        List(libraries[0], options.action, diagnostics);
    } else if (options.listFile.empty()) {
        return RejectCommand(kTool, "needs -t, -s or -i");
    } else {
        AddObjects(libraries[0], options, diagnostics);
    }
    return Finish(diagnostics);
}

}  // namespace
}  // namespace n16

int main(int argc, char** argv) {
    return n16::Run({argc, argv});
}
