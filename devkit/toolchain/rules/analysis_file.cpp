#include "rules/analysis_file.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

namespace n16 {
namespace {

enum class Record {
    End = 0,
    Title = 0x83,
    Number = 0x89,
    String = 0x94,
    Link = 0xC0,
    Name = 0x13,
    Label = 0xD5,
    Module = 0xD7
};
enum class StorageClass { Static = 1, Argument = 2, Public = 6 };

using Label = unsigned;  // 0 is none

constexpr Label kLastLabel = 0xFFFF;
constexpr int kLowByteFirst = 0x20;
constexpr size_t kMaxSteps = 12;
constexpr size_t kMaxStringLength = 255;
constexpr unsigned kArgumentSize = 2;

std::uint32_t TypeWord(const CType& type) {
    std::uint32_t word = type.base;
    for (size_t i = 0; i < std::min(type.steps.size(), kMaxSteps); ++i) {
        word |= static_cast<std::uint32_t>(type.steps[i].kind) << (30 - 2 * i);
    }
    return word;
}

struct Variable {
    const Declared& declared;
    StorageClass storageClass;
};

// What a record links to is written before it, and known by the label that its writer returns.
class Writer {
public:
    Writer() : bytes_{0, kLowByteFirst} {}

    void WriteModule(const std::string& file, const std::vector<Definition>& definitions) {
        std::vector<Variable> variables;
        for (const Definition& definition : definitions) {
            if (definition.file == file && !definition.isFunction)
                variables.push_back({definition, ClassOf(definition)});
        }
        Label scope = WriteFileScope(variables);
        for (const Definition& function : std::views::reverse(definitions)) {
            if (function.file == file && function.isFunction) scope = WriteFunctionScope(function, scope);
        }
        const Label source = NewLabel();
        String(file);
        Named(Record::Module, 0);
        Named(Record::Title, 0);
        Link(source);
        Link(scope);
    }

    std::optional<std::string> Finish() {
        Code(Record::End);
        if (lastLabel_ > kLastLabel) return std::nullopt;
        return std::move(bytes_);
    }

private:
    static StorageClass ClassOf(const Definition& definition) {
        return definition.isStatic ? StorageClass::Static : StorageClass::Public;
    }

    Label WriteFileScope(const std::vector<Variable>& variables) { return WriteScope({}, 0, 0, variables); }

    Label WriteFunctionScope(const Definition& function, Label next) {
        std::vector<Variable> arguments;
        arguments.reserve(function.arguments.size());
        for (const Declared& argument : function.arguments)
            arguments.push_back({argument, StorageClass::Argument});
        const Label scope = WriteScope(function, WriteSymbol(function, ClassOf(function)), next, arguments);
        Link(0);
        return scope;
    }

    Label WriteScope(const Definition& function, Label symbol, Label next,
                     const std::vector<Variable>& variables) {
        const Label detail = WriteDetail(function.type);
        const Label chain = WriteChain(variables);
        const Label scope = NewLabel();
        Link(next);
        Link(0);
        Link(symbol);
        Number(function.line);
        Number(function.lastLine);
        Number(TypeWord(function.type));
        Link(detail);
        Link(chain);
        return scope;
    }

    Label WriteChain(const std::vector<Variable>& variables) {
        std::vector<std::pair<Label, Label>> links;
        for (const Variable& variable : variables) {
            const Label symbol = WriteSymbol(variable.declared, variable.storageClass);
            links.emplace_back(symbol, WriteDetail(variable.declared.type));
        }
        const Label chain = NewLabel();
        for (size_t i = 0; i < variables.size(); ++i) {
            Link(links[i].first);
            Number(i * kArgumentSize);
            Number(TypeWord(variables[i].declared.type));
            Link(links[i].second);
        }
        Link(0);
        return chain;
    }

    Label WriteSymbol(const Declared& declared, StorageClass storageClass) {
        const Label symbol = NewLabel();
        String(declared.name);
        Number(static_cast<size_t>(storageClass));
        Number(declared.line);
        return symbol;
    }

    Label WriteDetail(const CType& type) {
        if (type.steps.empty() && type.tag.empty()) return 0;
        const Label tag = type.tag.empty() ? 0 : WriteTag(type.tag);
        const Label detail = NewLabel();
        for (size_t i = 0; i < std::min(type.steps.size(), kMaxSteps); ++i) {
            if (type.steps[i].kind != StepKind::Function) Number(type.steps[i].length);
        }
        Link(tag);
        return detail;
    }

    Label WriteTag(const std::string& tag) {
        const Label text = NewLabel();
        String(tag);
        const Label record = NewLabel();
        Code(Record::Name);
        Name(text);
        return record;
    }

    Label NewLabel() {
        Named(Record::Label, ++lastLabel_);
        return lastLabel_;
    }

    void Named(Record code, Label label) {
        Code(code);
        Put(0, 1);
        Name(label);
    }

    void Link(Label label) {
        Code(Record::Link);
        Name(label);
        Put(0, 4);
    }

    void Number(size_t value) {
        Code(Record::Number);
        Put(0, 1);
        Put(value, 4);
    }

    void String(std::string_view text) {
        text = text.substr(0, kMaxStringLength);
        Code(Record::String);
        Put(text.size(), 1);
        bytes_ += text;
    }

    // A name without a text.
    void Name(Label label) {
        Put(0, 1);
        Put(label, 2);
    }

    void Code(Record code) { Put(static_cast<size_t>(code), 1); }

    void Put(size_t value, int size) {
        for (; size > 0; --size, value >>= 8) bytes_ += static_cast<char>(value);
    }

    std::string bytes_;
    Label lastLabel_ = 0;
};

}  // namespace

std::optional<std::string> FormatAnalysisFile(const std::string& source,
                                              const std::vector<Definition>& definitions) {
    std::vector<std::string> files{source};
    for (const Definition& definition : definitions) {
        if (std::ranges::count(files, definition.file) == 0) files.push_back(definition.file);
    }
    Writer writer;
    for (const std::string& file : files) writer.WriteModule(file, definitions);
    return writer.Finish();
}

}  // namespace n16
