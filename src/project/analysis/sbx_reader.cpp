/*
 * Turns the bytes of an analysis file into functions and variables with readable declarations.
 * IndexRecords first notes where labels and modules lie; ModuleReader then starts at each module
 * and follows links from its source name to its chain of scopes, and from each scope to its
 * symbol, type and variables. Results go straight into the caller's SbxContents, so whatever was
 * read before an error is kept. Errors travel as SbxFormatError up to ReadAnalysisFile, which
 * turns them into the damaged flag and a complaint.
 */
#include "project/analysis/sbx_reader.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "base/numbers.h"
#include "base/paths.h"
#include "project/analysis/c_types.h"
#include "project/analysis/sbx_records.h"

namespace vurl {
namespace {

// An entry of a chain is over three times as long, so a sound file is far from having more entries
// than one for this many bytes. Links that lead through the same entries again and again are not.
constexpr size_t kLeastBytesPerEntry = 8;

// Where a link stands. The number is shown when its label is not defined.
enum class LinkPlace {
    // These numbers reach the user in the complaint of Follow, so a new place belongs at the end.
    TagRecord = 1,
    TagName,
    VariableSymbol,
    FirstScope,
    NextScope,
    FunctionSymbol,
    TypeDetail,
    VariableChain,
    UnusedScopeLink,
    ModuleSource,
};

// The debug information is made of ordinary records, most of them links and numbers.
SbxLabel ReadLink(SbxCursor& cursor) {
    // Steps over the record's code without checking it; the number after the name is not needed
    // either.
    cursor.Byte();
    const SbxLabel label = cursor.Name();
    cursor.Long();
    return label;
}

std::uint32_t ReadNumber(SbxCursor& cursor) {
    cursor.Take(2);
    return cursor.Long();
}

// Either kind of record can stand where a variable has its value and its type detail.
struct LinkOrNumber {
    SbxLabel label;
    std::uint32_t value;
};

LinkOrNumber ReadLinkOrNumber(SbxCursor& cursor) {
    // Braces evaluate from left to right, which is what makes the label be read before the number
    // behind it.
    if (cursor.Byte() != kSbxNumber) return {cursor.Name(), cursor.Long()};
    cursor.Byte();
    const std::uint32_t value = cursor.Long();
    return {static_cast<SbxLabel>(value), value};
}

std::string_view ReadString(SbxCursor& cursor) {
    cursor.Byte();
    const std::string_view text = cursor.CountedString();
    // The text ends at the first zero byte within the count, or fills the count if there is none.
    return text.substr(0, text.find('\0'));
}

struct Scope {
    SbxLabel next;
    SbxLabel function;  // 0 for the file's scope, which is the last
    int firstLine;
    int lastLine;
    TypeWord type;
    SbxLabel detail;
    SbxLabel variables;
};

void PutArgumentsFirst(std::vector<VariableInfo>& variables) {
    // Arguments go by ascending value; the rest share one key and keep the order of the file.
    // Arguments with values 12 and 8 around a static come out as 8, 12, static.
    std::ranges::stable_sort(variables, {}, [](const VariableInfo& variable) {
        return variable.IsArgument() ? std::pair{0, variable.value} : std::pair{1, std::uint32_t{0}};
    });
}

// The second pass: follows the links from the header of each module.
class ModuleReader {
public:
    ModuleReader(std::string_view bytes, const SbxIndex& index, const AnalyzedSource& source,
                 SbxContents& contents)
        : bytes_(bytes), index_(index), source_(source), contents_(contents) {}

    void ReadModules() {
        for (const size_t start : index_.modules) ReadModule({bytes_, start});
    }

private:
    void ReadModule(SbxCursor header) {
        header.Take(2);
        header.Name();
        SbxCursor sourceRecord = Follow(ReadLink(header), LinkPlace::ModuleSource);
        // This must come before the functions are read, since ReadSymbol copies otherFile_ into
        // each symbol.
        BeginSource(LowerCase(ReadString(sourceRecord)));
        SbxReadFunctions(ReadLink(header));
    }

    void BeginSource(std::string name) {
        if (source_.IsNamedBy(name)) {
            otherFile_.clear();
        } else {
            otherFile_ = source_.absoluteNames ? name : RelativeFilePath(source_.projectDirectory, name);
        }
        contents_.sources.push_back(std::move(name));
    }

    void SbxReadFunctions(SbxLabel first) {
        std::unordered_set<SbxLabel> seen;
        LinkPlace place = LinkPlace::FirstScope;
        for (SbxLabel label = first; label != 0; place = LinkPlace::NextScope) {
            // A scope met twice means that the chain runs in a circle and would never end.
            if (!seen.insert(label).second) throw SbxFormatError{};
            const Scope scope = ReadScope(Follow(label, place));
            // The file's scope ends the chain, and its variables are those of the file, not of a
            // function.
            if (scope.function == 0) return SbxReadVariables(scope.variables, contents_.symbols.variables);
            ReadFunction(scope);
            label = scope.next;
        }
    }

    Scope ReadScope(SbxCursor cursor) {
        CountEntry();
        const SbxLabel next = ReadLink(cursor);
        ReadLink(cursor);
        // The initializers run in the order written, which has to be the order of the records in
        // the file.
        const Scope scope{.next = next,
                          .function = ReadLink(cursor),
                          .firstLine = static_cast<int>(ReadNumber(cursor)),
                          .lastLine = static_cast<int>(ReadNumber(cursor)),
                          .type = ReadType(cursor),
                          .detail = ReadLink(cursor),
                          .variables = ReadLink(cursor)};
        // The target is not used, but a label that is not defined still counts as damage.
        if (scope.function != 0) FollowIfSet(ReadLink(cursor), LinkPlace::UnusedScopeLink);
        return scope;
    }

    void ReadFunction(const Scope& scope) {
        Symbol symbol = ReadSymbol(Follow(scope.function, LinkPlace::FunctionSymbol));
        // The line stored with the symbol gives way to the first line of the function's scope.
        symbol.line = scope.firstLine;
        symbol.declaration =
            SbxDeclText(symbol, scope.type, FollowIfSet(scope.detail, LinkPlace::TypeDetail)) + "()";
        // Added before its variables are read, so that damage among them does not lose the
        // function itself. The reference below holds because nothing more is added to the list
        // meanwhile.
        contents_.symbols.functions.push_back({std::move(symbol), scope.lastLine});
        std::vector<VariableInfo>& variables = contents_.symbols.functions.back().variables;
        SbxReadVariables(scope.variables, variables);
        PutArgumentsFirst(variables);
    }

    void SbxReadVariables(SbxLabel label, std::vector<VariableInfo>& variables) {
        std::optional<SbxCursor> chain = FollowIfSet(label, LinkPlace::VariableChain);
        if (!chain) return;
        // An entry is four records: symbol, value, type and type detail. A link with label 0 in
        // the symbol's place ends the chain.
        while (const SbxLabel symbolLink = ReadLink(*chain)) {
            CountEntry();
            Symbol symbol = ReadSymbol(Follow(symbolLink, LinkPlace::VariableSymbol));
            const std::uint32_t value = ReadLinkOrNumber(*chain).value;
            const TypeWord type = ReadType(*chain);
            const SbxLabel detail = ReadLinkOrNumber(*chain).label;
            // Skipped only now that all four records are read, or the next entry would be read
            // from the middle of this one.
            if (symbol.storageClass == StorageClass::Typedef || symbol.storageClass == StorageClass::Local)
                continue;
            // A plain number can stand for the detail, so one that matches no label means no
            // detail here, not damage.
            symbol.declaration = SbxDeclText(symbol, type, Find(detail));
            variables.push_back({std::move(symbol), value});
        }
    }

    Symbol ReadSymbol(SbxCursor cursor) const {
        return {.name = std::string{ReadString(cursor)},
                .storageClass = static_cast<StorageClass>(ReadNumber(cursor) & 0xFF),
                .line = static_cast<int>(ReadNumber(cursor)),
                .otherFile = otherFile_};
    }

    TypeWord ReadType(SbxCursor& cursor) const {
        const std::uint32_t bits = ReadNumber(cursor);
        // Long has put the bytes together lowest first. For a file that stores them the other way,
        // 0x21000000 becomes 0x21.
        return TypeWord{index_.typeWordsReversed ? __builtin_bswap32(bits) : bits};
    }

    // The tag stands between two blanks, which stay when there is none: "struct point p", "int  n".
    std::string SbxDeclText(const Symbol& symbol, TypeWord type, std::optional<SbxCursor> detail) const {
        // This has to run before ReadTag: it moves the detail past the numbers of the pointers and
        // arrays, and the tag follows them.
        const std::string declarator = Declarator(symbol.name, type, detail);
        const std::string_view tag = type.HasTag() && detail ? ReadTag(*detail) : "";
        return CatStrings(StorageClassPrefix(symbol.storageClass), type.BaseName(), ' ', tag, ' ',
                          declarator);
    }

    // The detail has a number for each pointer and each array.
    static std::string Declarator(std::string text, TypeWord type, std::optional<SbxCursor>& detail) {
        // Each step wraps the text made so far. For p, a pointer step and then a function step
        // give "*p" and "(*p)()".
        for (int step = 0; type.Step(step) != Derivation::None; ++step) {
            if (type.Step(step) == Derivation::Function) {
                text = CatStrings('(', text, ")()");
                continue;
            }
            // Read for a pointer too, where it is not shown, to keep the detail in step. Without a
            // detail an array is written "[]".
            const std::string length = detail ? std::to_string(ReadNumber(*detail)) : "";
            text = type.Step(step) == Derivation::Pointer ? CatStrings('*', text)
                                                          : CatStrings(text, '[', length, ']');
        }
        return text;
    }

    std::string_view ReadTag(SbxCursor detail) const {
        // A label may be defined right before the link to the tag; it is stepped over.
        if (detail.Byte() == kSbxLabel) {
            detail.Byte();
            detail.Name();
            detail.Byte();
        }
        std::optional<SbxCursor> record = FollowIfSet(detail.Name(), LinkPlace::TagRecord);
        if (!record) return {};
        record->Byte();
        std::optional<SbxCursor> name = FollowIfSet(record->Name(), LinkPlace::TagName);
        // The code is checked through a copy, because ReadString has to start at the code itself.
        return name && SbxCursor{*name}.Byte() == kSbxString ? ReadString(*name) : "";
    }

    std::optional<SbxCursor> Find(SbxLabel label) const {
        // The cursor starts behind the label's own record, at the record that the label stands
        // for.
        const std::optional<size_t> position = index_.labels.Find(label);
        if (label == 0 || !position) return std::nullopt;
        return SbxCursor{bytes_, *position};
    }

    SbxCursor Follow(SbxLabel label, LinkPlace place) const {
        if (const std::optional<SbxCursor> target = Find(label)) return *target;
        // The label is shown in decimal, octal and hexadecimal: 18 as "18 022 0x12".
        throw SbxFormatError{CatStrings("CASE LABEL NOT FOUND ", " call = ", static_cast<int>(place),
                                        " LABEL ", label, " 0", IntToText(label, 8), " 0x",
                                        IntToText(label, 16), ' ')};
    }

    std::optional<SbxCursor> FollowIfSet(SbxLabel label, LinkPlace place) const {
        if (label == 0) return std::nullopt;
        return Follow(label, place);
    }

    void CountEntry() {
        // The count runs over all modules. In 8000 bytes the 1001st entry is refused, which bounds
        // the work when many scopes share one long chain.
        if (++entries_ > bytes_.size() / kLeastBytesPerEntry) throw SbxFormatError{};
    }

    std::string_view bytes_;
    const SbxIndex& index_;
    const AnalyzedSource& source_;
    SbxContents& contents_;
    // The file of the module being read, empty when that is the analyzed source itself.
    std::string otherFile_;
    size_t entries_ = 0;
};

}  // namespace

bool AnalyzedSource::IsNamedBy(std::string_view name) const {
    // Both sides are made full paths from the project directory, so a relative and an absolute
    // spelling can match.
    return EqualsIgnoringCase(FullPath(projectDirectory, name), FullPath(projectDirectory, path));
}

SbxContents ReadAnalysisFile(std::string_view bytes, const AnalyzedSource& source) {
    SbxContents contents;
    try {
        // An unknown code throws here, before any module is read, so the contents then hold no
        // symbols and no sources.
        const SbxIndex index = IndexRecords(bytes);
        contents.damaged = index.cut;
        ModuleReader{bytes, index, source, contents}.ReadModules();
    } catch (SbxFormatError& error) {
        contents.damaged = true;
        contents.complaint = std::move(error.complaint);
    }
    return contents;
}

}  // namespace vurl
