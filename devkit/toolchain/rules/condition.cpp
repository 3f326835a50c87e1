#include "rules/condition.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rules/tokens.h"

namespace n16 {
namespace {

// Nothing stands for a division by zero, which is no error in an operand that does not count.
using Value = std::optional<int64_t>;

struct BinaryOperator {
    std::string_view text;
    int precedence;
    Value (*apply)(int64_t left, int64_t right);
};

constexpr int kShiftMask = 63;

// Sums and products wrap around instead of overflowing.
constexpr uint64_t Bits(int64_t value) {
    return static_cast<uint64_t>(value);
}

constexpr bool CanDivide(int64_t left, int64_t right) {
    return right != 0 && (left != INT64_MIN || right != -1);
}

constexpr BinaryOperator kBinaryOperators[] = {
    {"||", 1, [](int64_t a, int64_t b) { return Value(a || b); }},
    {"&&", 2, [](int64_t a, int64_t b) { return Value(a && b); }},
    {"|", 3, [](int64_t a, int64_t b) { return Value(a | b); }},
    {"^", 4, [](int64_t a, int64_t b) { return Value(a ^ b); }},
    {"&", 5, [](int64_t a, int64_t b) { return Value(a & b); }},
    {"==", 6, [](int64_t a, int64_t b) { return Value(a == b); }},
    {"!=", 6, [](int64_t a, int64_t b) { return Value(a != b); }},
    {"<", 7, [](int64_t a, int64_t b) { return Value(a < b); }},
    {">", 7, [](int64_t a, int64_t b) { return Value(a > b); }},
    {"<=", 7, [](int64_t a, int64_t b) { return Value(a <= b); }},
    {">=", 7, [](int64_t a, int64_t b) { return Value(a >= b); }},
    {"<<", 8, [](int64_t a, int64_t b) { return Value(a << (b & kShiftMask)); }},
    {">>", 8, [](int64_t a, int64_t b) { return Value(a >> (b & kShiftMask)); }},
    {"+", 9, [](int64_t a, int64_t b) { return Value(Bits(a) + Bits(b)); }},
    {"-", 9, [](int64_t a, int64_t b) { return Value(Bits(a) - Bits(b)); }},
    {"*", 10, [](int64_t a, int64_t b) { return Value(Bits(a) * Bits(b)); }},
    {"/", 10, [](int64_t a, int64_t b) { return CanDivide(a, b) ? Value(a / b) : std::nullopt; }},
    {"%", 10, [](int64_t a, int64_t b) { return CanDivide(a, b) ? Value(a % b) : std::nullopt; }},
};

Value Apply(const BinaryOperator& op, Value left, Value right) {
    if (!left) return std::nullopt;
    if (op.text == "||" && *left != 0) return 1;
    if (op.text == "&&" && *left == 0) return 0;
    return right ? op.apply(*left, *right) : std::nullopt;
}

// Appends the tokens of `text` with its macros replaced; `open` names the macros being replaced.
void Expand(std::string_view text, const Macros& macros, std::vector<std::string_view>& open,
            std::vector<Token>& result) {
    bool afterDefined = false;
    for (const Token& token : Tokenize(text)) {
        const auto macro = macros.find(token.text);
        if (macro == macros.end() || afterDefined || std::ranges::count(open, token.text) > 0) {
            result.push_back(token);
        } else {
            open.push_back(token.text);
            Expand(macro->second, macros, open, result);
            open.pop_back();
        }
        if (token.kind == TokenKind::Name) afterDefined = token.text == "defined";
    }
}

class Evaluator {
public:
    Evaluator(std::string_view expression, const Macros& macros) : macros_(macros) {
        std::vector<std::string_view> open;
        Expand(expression, macros, open, tokens_);
    }

    std::optional<bool> Evaluate() {
        const Value value = Conditional();
        if (malformed_ || next_ != tokens_.size() || !value) return std::nullopt;
        return *value != 0;
    }

private:
    std::string_view Peek() const { return next_ < tokens_.size() ? tokens_[next_].text : ""; }

    bool Accept(std::string_view text) {
        if (Peek() != text) return false;
        ++next_;
        return true;
    }

    void Expect(std::string_view text) { malformed_ |= !Accept(text); }

    std::optional<std::string_view> Take(TokenKind kind) {
        if (next_ == tokens_.size() || tokens_[next_].kind != kind) return std::nullopt;
        return tokens_[next_++].text;
    }

    Value Conditional() {
        const Value condition = Binary(1);
        if (!Accept("?")) return condition;
        const Value ifTrue = Conditional();
        Expect(":");
        const Value ifFalse = Conditional();
        if (!condition) return std::nullopt;
        return *condition != 0 ? ifTrue : ifFalse;
    }

    Value Binary(int lowestPrecedence) {
        for (Value left = Unary();;) {
            const auto op = std::ranges::find(kBinaryOperators, Peek(), &BinaryOperator::text);
            if (op == std::end(kBinaryOperators) || op->precedence < lowestPrecedence) return left;
            ++next_;
            left = Apply(*op, left, Binary(op->precedence + 1));
        }
    }

    Value Unary() {
        const std::string_view op = Peek();
        if (!Accept("!") && !Accept("~") && !Accept("-") && !Accept("+")) return Primary();
        const Value operand = Unary();
        if (!operand || op == "+") return operand;
        if (op == "!") return *operand == 0;
        return op == "~" ? Value(~*operand) : Value(0 - Bits(*operand));
    }

    Value Primary() {
        if (Accept("(")) {
            const Value value = Conditional();
            Expect(")");
            return value;
        }
        if (Accept("defined")) return Defined();
        if (Take(TokenKind::Name)) return 0;
        if (const auto number = Take(TokenKind::Number)) return Number(std::string(*number));
        const auto literal = Take(TokenKind::Literal);
        if (literal && literal->size() == 3 && literal->front() == '\'') return (*literal)[1];
        malformed_ = true;
        return 0;
    }

    Value Defined() {
        const bool parenthesized = Accept("(");
        const auto name = Take(TokenKind::Name);
        malformed_ |= !name;
        if (parenthesized) Expect(")");
        return name && macros_.contains(*name);
    }

    Value Number(const std::string& text) {
        char* end = nullptr;
        const uint64_t value = std::strtoull(text.c_str(), &end, 0);
        malformed_ |= std::string_view(end).find_first_not_of("uUlL") != std::string_view::npos;
        return value;
    }

    const Macros& macros_;
    std::vector<Token> tokens_;
    size_t next_ = 0;
    bool malformed_ = false;
};

}  // namespace

std::optional<bool> EvaluateCondition(std::string_view expression, const Macros& macros) {
    return Evaluator(expression, macros).Evaluate();
}

}  // namespace n16
