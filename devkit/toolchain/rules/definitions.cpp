/*
 * Turns the lines into one run of tokens and walks it with the cursor `next_`, by recursive
 * descent. A declaration is read as specifiers, which give the base type, then declarators, which
 * give names and the steps around them. Typedefs are stored as they are met, so they must come
 * before their use, as in C. Function bodies, initialisers and whatever is not understood are
 * jumped over by balanced brackets. The words are views of the caller's lines, which must outlive
 * the parser.
 */
#include "rules/definitions.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "rules/tokens.h"

namespace n16 {
namespace {

// Bounds the recursion of ParseDeclarator on a long run of `(`. A name nested deeper is not found,
// and Define then drops the declaration.
constexpr int kMaxNesting = 32;

// The words of a base type, sorted and without an `int` or `signed` that says nothing.
const std::map<std::string, int> kBaseCodes = {
    {"_Bool", 1},
    {"char signed", 8},
    {"char", 9},
    {"char unsigned", 10},
    {"short", 16},
    {"short unsigned", 17},
    {"", 24},
    {"unsigned", 26},
    {"long", 32},
    {"long unsigned", 33},
    {"float", 40},
    {"double", 41},
    {"double long", 42},
    {"long long", 48},
    {"long long unsigned", 49},
    {"struct", 72},
    {"union", 73},
    {"enum", 74},
    {"void", 80},
};
const std::set<std::string_view> kTypeWords = {"_Bool",  "char",     "short", "int",    "long",
                                               "signed", "unsigned", "float", "double", "struct",
                                               "union",  "enum",     "void"};
const std::set<std::string_view> kOtherSpecifiers = {"static", "extern", "typedef", "register",
                                                     "inline", "const",  "volatile"};

// The multiset sorts the words and keeps both of `long long`. `unsigned long int` loses its `int`
// and finds "long unsigned", 33. Beside `char`, `signed` stays, since `char` and `signed char`
// have different codes. An unlisted mix such as `short float` gives 0, which counts as no base.
int BaseCode(std::multiset<std::string_view> words) {
    words.erase("int");
    if (!words.contains("char")) words.erase("signed");
    std::string key;
    for (const std::string_view word : words) key.append(key.empty() ? "" : " ").append(word);
    const auto found = kBaseCodes.find(key);
    return found == kBaseCodes.end() ? 0 : found->second;
}

struct Specifiers {
    CType type;  // without a base when there is none
    std::set<std::string_view> words;
};

class Parser {
public:
    explicit Parser(const std::vector<SourceLine>& lines) {
        for (const SourceLine& line : lines) {
            for (const Token& token : Tokenize(line.code)) words_.push_back({token, &line});
        }
    }

    std::vector<Definition> Parse() {
        while (!AtEnd()) ParseDeclaration();
        // Moves the result out, so a parser is good for one Parse.
        return std::move(definitions_);
    }

private:
    struct Word : Token {
        const SourceLine* line;
    };

    bool AtEnd() const { return next_ == words_.size(); }
    std::string_view Peek() const { return AtEnd() ? "" : words_[next_].text; }
    bool AtName() const { return !AtEnd() && words_[next_].kind == TokenKind::Name; }
    std::string_view Take() { return words_[next_++].text; }
    // Needs a token already taken; the callers ask right after Take or Skip.
    const SourceLine& LastLine() const { return *words_[next_ - 1].line; }

    bool Accept(std::string_view text) {
        if (Peek() != text) return false;
        ++next_;
        return true;
    }

    // Goes past one token, or past a bracket with all that it holds.
    void Skip() {
        // A stray closing bracket makes the depth -1, which ends the loop too: it is passed as one
        // token, so the parser still moves on.
        for (int depth = 0; !AtEnd();) {
            const std::string_view text = Take();
            depth +=
                (text == "(" || text == "[" || text == "{") - (text == ")" || text == "]" || text == "}");
            if (depth <= 0) return;
        }
    }

    void SkipTo(std::string_view one, std::string_view other) {
        while (!AtEnd() && Peek() != one && Peek() != other) Skip();
    }

    Specifiers ParseSpecifiers() {
        Specifiers result;
        std::multiset<std::string_view> typeWords;
        while (AtName()) {
            if (kOtherSpecifiers.contains(Peek())) {
                result.words.insert(Take());
            } else if (kTypeWords.contains(Peek())) {
                const std::string_view word = *typeWords.insert(Take());
                // The tag and a body are consumed here, so `struct P { int x; } p;` goes on at
                // `p`.
                if (word == "struct" || word == "union" || word == "enum") result.type.tag = ParseTag();
            } else if (typeWords.empty() && result.type.base == 0 && typedefs_.contains(Peek())) {
                // A typedef name is the type just as long as no type has been seen; after one, it
                // is left to be the declared name.
                result.type = typedefs_.find(Take())->second;
            } else {
                break;
            }
        }
        if (!typeWords.empty()) result.type.base = BaseCode(typeWords);
        return result;
    }

    std::string ParseTag() {
        const std::string_view tag = AtName() ? Take() : "";
        if (Peek() == "{") Skip();
        return std::string(tag);
    }

    // Suffixes bind closer than a leading `*`, so the stars are counted first but appended last:
    // `char *names[4]` gives Array 4, Pointer. In `int (*row)[4]` the inner call adds Pointer
    // before the outer one adds Array 4.
    void ParseDeclarator(Definition& result, int nesting) {
        size_t pointers = 0;
        for (; Peek() == "*" || kOtherSpecifiers.contains(Peek()); ++next_) pointers += Peek() == "*";
        if (AtName()) {
            result.name = Take();
            result.file = LastLine().file;
            result.line = LastLine().number;
        } else if (nesting < kMaxNesting && Accept("(")) {
            ParseDeclarator(result, nesting + 1);
            SkipTo(")", ")");
            Accept(")");
        }
        ParseSuffixes(result, nesting);
        result.type.steps.insert(result.type.steps.end(), pointers, {StepKind::Pointer});
    }

    void ParseSuffixes(Definition& result, int nesting) {
        std::vector<TypeStep>& steps = result.type.steps;
        while (Peek() == "[" || Peek() == "(") {
            const size_t open = next_;
            if (Take() == "[") {
                const unsigned length = std::strtoul(std::string(Peek()).c_str(), nullptr, 0);
                steps.push_back({StepKind::Array, length});
            } else if (steps.empty() && nesting == 0) {
                result.isFunction = true;
                result.arguments = ParseArguments();
            } else {
                steps.push_back({StepKind::Function});
            }
            // Goes back to the opening bracket and past its partner, wherever the reading of the
            // length or the arguments stopped.
            next_ = open;
            Skip();
        }
    }

    Definition ParseDeclared(const CType& base, int nesting) {
        Definition result{{.type = {base.base, base.tag}}};
        ParseDeclarator(result, nesting);
        // The steps of a typedef lie outside those of the declarator: after `typedef int Row[3];`,
        // `Row *p` is Pointer, Array 3.
        result.type.steps.insert(result.type.steps.end(), base.steps.begin(), base.steps.end());
        return result;
    }

    std::vector<Declared> ParseArguments() {
        std::vector<Declared> arguments;
        do {
            // Nesting 1 makes the list in a parameter like `int f(int)` a Function step.
            Declared argument = ParseDeclared(ParseSpecifiers().type, 1);
            std::vector<TypeStep>& steps = argument.type.steps;
            // As in C, an array parameter is a pointer, in its first dimension alone: `int
            // a[2][3]` becomes Pointer, Array 3.
            if (!steps.empty() && steps[0].kind == StepKind::Array) steps[0] = {StepKind::Pointer};
            if (argument.type.base != 0 && !argument.name.empty()) arguments.push_back(argument);
            SkipTo(",", ")");
        } while (Accept(","));
        return arguments;
    }

    void ParseDeclaration() {
        const Specifiers specifiers = ParseSpecifiers();
        do {
            Definition definition = ParseDeclared(specifiers.type, 0);
            definition.isStatic = specifiers.words.contains("static");
            // Tested right after the declarator, where a `{` can only open a body; that of an
            // initialiser comes after `=`. A body ends the declaration without a `;`.
            if (Peek() == "{") {
                Skip();
                definition.lastLine = LastLine().number;
                if (definition.isFunction) Define(definition);
                return;
            }
            if (specifiers.words.contains("typedef")) {
                typedefs_[definition.name] = definition.type;
            } else if (!definition.isFunction && !specifiers.words.contains("extern")) {
                Define(definition);
            }
            SkipTo(",", ";");
        } while (Accept(","));
        Accept(";");
    }

    void Define(const Definition& definition) {
        if (definition.type.base != 0 && !definition.name.empty()) definitions_.push_back(definition);
    }

    std::vector<Word> words_;
    size_t next_ = 0;
    std::map<std::string, CType, std::less<>> typedefs_;
    std::vector<Definition> definitions_;
};

}  // namespace

std::vector<Definition> FindDefinitions(const std::vector<SourceLine>& lines) {
    return Parser(lines).Parse();
}

}  // namespace n16
