/*
 * Reads a file into lines, blanks their comments, obeys the directives and collects the remaining
 * lines in one output. Read handles one file and, through Obey and Include, calls itself for a
 * nested one, so included lines land where the include stood. Macros, the files marked once and
 * the output are shared by the whole run, while conditionals belong to the file that opened them.
 * Errors are reported and reading goes on.
 */
#include "rules/preprocessor.h"

#include <algorithm>
#include <set>

#include "rules/tokens.h"

namespace n16 {
namespace {

constexpr size_t kMaxIncludeDepth = 32;

// The place of a part of the line's code.
Place PlaceOf(const SourceLine& line, std::string_view part) {
    // `part` must be a view into line.code: the column is the distance between the two pointers.
    return {line.file, line.number, static_cast<size_t>(part.data() - line.code.data()), part.size()};
}

// `openComment` carries a block comment from one line to the next.
void BlankComments(SourceLine& line, Language language, std::optional<Place>& openComment) {
    std::string& code = line.code;
    for (size_t at = 0; at < code.size();) {
        const std::string_view rest = std::string_view(code).substr(at);
        // Blanks are put in one for one, so the length of the code and the columns of what follows
        // stay the same.
        size_t blanks = 0;
        if (openComment) {
            blanks = rest.starts_with("*/") ? 2 : 1;
            if (blanks == 2) openComment.reset();
        } else if (rest.starts_with("/*")) {
            blanks = 2;
            openComment = PlaceOf(line, rest.substr(0, 2));
        } else if (rest.starts_with("//") || (language == Language::Assembler && rest.starts_with(';'))) {
            blanks = rest.size();
        } else {
            at = rest.starts_with('"') || rest.starts_with('\'') ? LiteralEnd(code, at) : at + 1;
        }
        code.replace(at, blanks, blanks, ' ');
        at += blanks;
    }
}

// Lines that end in a backslash are joined to the next and keep the number of the first.
std::vector<SourceLine> ReadLines(const std::string& path, std::string_view text, Language language,
                                  Diagnostics& diagnostics) {
    std::vector<SourceLine> lines;
    size_t number = 0;
    for (const std::string_view written : SplitLines(text)) {
        ++number;
        // Looks at the end of the line as joined so far, so a run of continued lines becomes one.
        // Later lines keep their true numbers because `number` counts those joined too.
        if (language == Language::C && !lines.empty() && lines.back().text.ends_with('\\')) {
            lines.back().text.pop_back();
        } else {
            lines.push_back({path, number, {}, {}});
        }
        lines.back().text += written;
    }
    // Comments are blanked after the joining, so a `//` comment that ends in a backslash takes in
    // the next line. The state is local to the file: an unclosed comment does not run on into the
    // file that includes it.
    std::optional<Place> openComment;
    for (SourceLine& line : lines) {
        line.code = line.text;
        BlankComments(line, language, openComment);
    }
    if (openComment) diagnostics.Error(*openComment, "comment is not closed");
    return lines;
}

// Refers to the line and its code, so it must not outlive them.
struct Directive {
    const SourceLine& line;
    std::string name;
    std::string_view argument;
    Place place;
};

std::optional<Directive> ParseDirective(const SourceLine& line, Language language) {
    const std::vector<Token> tokens = Tokenize(line.code);
    if (tokens.empty()) return std::nullopt;
    const bool isBareInclude = language == Language::Assembler && ToLower(tokens[0].text) == "include";
    // A lone `#` is no directive and stays in the output as text.
    if (!isBareInclude && (tokens[0].text != "#" || tokens.size() == 1)) return std::nullopt;

    const Token& name = tokens[isBareInclude ? 0 : 1];
    const std::string_view code = line.code;
    return Directive{line, isBareInclude ? "include" : std::string(name.text),
                     Trim(code.substr(name.column + name.text.size())), PlaceOf(line, Trim(code))};
}

struct Conditional {
    Place place;
    bool active;
    bool settled;  // no further branch may become active
    bool hasElse = false;
};

class Preprocessor {
public:
    Preprocessor(const PreprocessorSettings& settings, const FileReader& readFile, Diagnostics& diagnostics)
        : settings_(settings), readFile_(readFile), diagnostics_(diagnostics), macros_(settings.macros) {}

    void Read(const std::string& path, std::string_view text) {
        openFiles_.emplace_back();
        // Conditionals are obeyed even in a skipped part, or their nesting would be lost; the
        // other directives only where the part is active.
        for (const SourceLine& line : ReadLines(path, text, settings_.language, diagnostics_)) {
            const auto directive = ParseDirective(line, settings_.language);
            if (directive && ObeyConditional(*directive)) continue;
            if (IsActive() && !(directive && Obey(*directive))) output_.push_back(line);
        }
        for (const Conditional& open : Conditionals()) diagnostics_.Error(open.place, "missing #endif");
        openFiles_.pop_back();
    }

    std::vector<SourceLine> TakeOutput() { return std::move(output_); }

private:
    // Fetched anew at each use: a nested Read adds to openFiles_, which may move its elements. As
    // the list is that of the current file, an #endif in a header cannot close an #if of its
    // includer.
    std::vector<Conditional>& Conditionals() { return openFiles_.back(); }
    bool IsActive() { return Conditionals().empty() || Conditionals().back().active; }

    // False for a directive that is no conditional.
    bool ObeyConditional(const Directive& directive) {
        const std::string& name = directive.name;
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            const bool skipped = !IsActive();
            const bool active = !skipped && Holds(directive);
            // An #if within a skipped part starts out settled, so its #elif and #else stay
            // inactive too. Its expression is not evaluated, so a malformed one there gives no
            // error.
            Conditionals().push_back({directive.place, active, skipped || active});
        } else if (name != "elif" && name != "else" && name != "endif") {
            return false;
        } else if (Conditionals().empty() || (name != "endif" && Conditionals().back().hasElse)) {
            diagnostics_.Error(directive.place, "misplaced #" + name);
        } else if (name == "endif") {
            Conditionals().pop_back();
        } else {
            Conditional& open = Conditionals().back();
            open.hasElse = name == "else";
            // For `#if 0`, `#elif 1`, `#else`: the #elif becomes active and settles the group, so
            // the #else is inactive. Once settled, further #elif expressions are not evaluated.
            open.active = !open.settled && (open.hasElse || Holds(directive));
            open.settled |= open.active;
        }
        return true;
    }

    // Brings the three forms to one: `#ifdef X` is evaluated as `defined X`, `#ifndef X` as
    // `!defined X`. A malformed expression is reported and counts as false, so an #else may still
    // become active.
    bool Holds(const Directive& directive) {
        std::string expression(directive.argument);
        if (directive.name == "ifdef") expression.insert(0, "defined ");
        if (directive.name == "ifndef") expression.insert(0, "!defined ");
        const std::optional<bool> holds = EvaluateCondition(expression, macros_);
        if (!holds) diagnostics_.Error(directive.place, "bad #" + directive.name + " expression");
        return holds.value_or(false);
    }

    // False for a line that turns out to be text.
    bool Obey(const Directive& directive) {
        if (directive.name == "include") {
            Include(directive);
        } else if (directive.name == "define" || directive.name == "undef") {
            ChangeMacro(directive);
        } else if (directive.name == "error") {
            diagnostics_.Error(directive.place, directive.argument);
        } else if (directive.name == "warning") {
            diagnostics_.Warning(directive.place, directive.argument);
        } else if (directive.name == "pragma") {
            if (directive.argument == "once") includedOnce_.insert(ToLower(directive.line.file));
        } else if (settings_.language == Language::Text) {
            return false;
        } else {
            diagnostics_.Error(directive.place, "unknown directive #" + directive.name);
        }
        return true;
    }

    void ChangeMacro(const Directive& directive) {
        const std::vector<Token> tokens = Tokenize(directive.argument);
        if (tokens.empty() || tokens[0].kind != TokenKind::Name) {
            return diagnostics_.Error(directive.place, "missing macro name");
        }
        const std::string name(tokens[0].text);
        if (directive.name == "undef") {
            macros_.erase(name);
        } else {
            // The argument is trimmed and so begins with the name; what follows it is the
            // replacement, with its leading blank: `WIDTH 8` stores " 8". An earlier definition is
            // replaced without a message.
            macros_[name] = directive.argument.substr(name.size());
        }
    }

    void Include(const Directive& directive) {
        const std::string_view argument = directive.argument;
        const bool quoted = argument.starts_with('"');
        // Fewer than 3 characters leave no room for a name between the delimiters, as in `<>`.
        if (argument.size() < 3 || !(quoted || argument.starts_with('<')) ||
            !argument.ends_with(quoted ? '"' : '>')) {
            return diagnostics_.Error(directive.place, "bad include syntax");
        }
        const std::string name(argument.substr(1, argument.size() - 2));
        const Place place = PlaceOf(directive.line, argument);
        if (tooDeep_) return;
        // Counts the files being read, the first included: with 32 open one more may be opened,
        // with 33 it is refused. The error comes once, and later includes are then passed over
        // silently.
        tooDeep_ = openFiles_.size() > kMaxIncludeDepth;
        if (tooDeep_) return diagnostics_.Error(place, "includes are nested too deeply");

        std::vector<std::string> directories = settings_.includeDirectories;
        // The quoted form looks first beside the including file, then under the name with an empty
        // directory, and then where the `<` form looks.
        if (quoted) directories.insert(directories.begin(), {std::string(DirectoryOf(place.file)), ""});
        for (const std::string& directory : directories) {
            const std::string path = JoinPath(directory, name);
            // Tested before reading, and in lower case like the entries, so a marked file is found
            // again whatever the case of its name.
            if (includedOnce_.contains(ToLower(path))) return;
            if (const auto text = readFile_(path)) return Read(path, *text);
        }
        diagnostics_.Error(place, "can't open " + name);
    }

    const PreprocessorSettings& settings_;
    const FileReader& readFile_;
    Diagnostics& diagnostics_;
    // A copy, so that #define and #undef leave the caller's settings as they were.
    Macros macros_;
    std::vector<std::vector<Conditional>> openFiles_;
    std::set<std::string> includedOnce_;
    std::vector<SourceLine> output_;
    bool tooDeep_ = false;  // ends all including: headers in a ring would otherwise multiply
};

}  // namespace

std::vector<SourceLine> Preprocess(const std::string& path, const PreprocessorSettings& settings,
                                   const FileReader& readFile, Diagnostics& diagnostics) {
    Preprocessor preprocessor(settings, readFile, diagnostics);
    if (const auto text = readFile(path)) {
        preprocessor.Read(path, *text);
    } else {
        diagnostics.CannotOpen(path);
    }
    return preprocessor.TakeOutput();
}

}  // namespace n16
