/*
 * Turns the arguments of a segment line into a SegmentDefinition and back. ParseSegment takes the
 * first word as the input and has the following ones matched against kOptions, which also names
 * the member that each option fills; the Store overloads convert the value. ComposeSegment writes
 * the members in an order of its own, so options can change places on the way through. A new
 * option therefore needs an entry in kOptions and a place in ComposeSegment.
 */
#include "build/linkfile/segment_definition.h"

#include <algorithm>
#include <variant>

#include "base/numbers.h"
#include "base/text.h"
#include "build/linkfile/command_words.h"

namespace vurl {
namespace {

using Segment = SegmentDefinition;
using TextField = std::string Segment::*;
using FlagField = bool Segment::*;
using Field = std::variant<TextField, FlagField>;

// A fill option that yields this number leaves the field empty, and so is not written back.
constexpr int kNoFill = -1;

struct SegmentOption {
    std::string_view pattern;
    Field field;
};

// In the order of matching: "ck" before "c", "pr" before "p".
constexpr SegmentOption kOptions[] = {
    {"a*  after a segment", &Segment::after},
    {"b*  physical address", &Segment::physicalAddress},
    {"ck  compute checksum", &Segment::checksum},
    {"c   no code output", &Segment::noOutput},
    {"ds# address shift", &Segment::dataShift},
    {"e*  end phys address", &Segment::endAddress},
    {"f#  fill value", &Segment::fill},
    {"i?  initialize option", &Segment::initialization},
    {"k   root section", &Segment::root},
    {"m*  maximum size", &Segment::maxSize},
    {"n*  segment name", &Segment::name},
    {"o*  logical address", &Segment::logicalAddress},
    {"pr  phys reloc", &Segment::physicalRelocation},
    {"p*  page value", &Segment::page},
    {"r*  address alignment", &Segment::alignment},
    {"s*  space name", &Segment::space},
    {"v   no verification", &Segment::noOverlayCheck},
    {"w*  window size", &Segment::bankSize},
    {"x   expandable", &Segment::expandable},
};

// Handles the three text members that are not plain copies. Initialization letters add up, each
// kept once. A fill of 16 is held as "0x10", and a data shift of 0 counts as not given. Any other
// text is replaced, so the later of two "-n" options wins.
void Store(Segment& segment, TextField field, const ParsedOption& option) {
    if (field == &Segment::initialization) {
        if (!Contains(segment.initialization, option.text)) segment.initialization += option.text;
    } else if (field == &Segment::fill) {
        segment.fill = option.number == kNoFill ? "" : "0x" + IntToText(option.number, 16);
    } else if (field == &Segment::dataShift) {
        segment.dataShift = option.number == 0 ? "" : CatStrings(option.number);
    } else {
        segment.*field = option.text;
    }
}

void Store(Segment& segment, FlagField field, const ParsedOption&) {
    segment.*field = true;
}

// A word that holds a blank or begins with a quote is read back whole only in quotes.
bool NeedsQuotes(std::string_view value) {
    // Only a quote at the very start matters: a"b can stand as it is. An empty value needs no
    // quotes either.
    return std::ranges::any_of(value, IsSpace) || value.find_first_of("\"'") == 0;
}

// Either kind of quote will do, as long as the word does not hold it.
std::string Word(std::string_view value) {
    if (!NeedsQuotes(value)) return std::string{value};
    // The text my "x" is written as 'my "x"'. A value that needs quotes and holds both kinds must
    // be turned away with CanBeWritten beforehand.
    const char quote = Contains(value, "\"") ? '\'' : '"';
    return CatStrings(quote, value, quote);
}

// The blank in front lets the pieces be joined without separators: "m" and "0x100" give " -m
// 0x100", and an empty value adds nothing.
std::string Value(std::string_view letters, std::string_view value) {
    return value.empty() ? "" : CatStrings(" -", letters, ' ', Word(value));
}

std::string Flag(std::string_view letters, bool given) {
    return given ? CatStrings(" -", letters) : "";
}

}  // namespace

bool CanBeWritten(std::string_view value) {
    return !NeedsQuotes(value) || !Contains(value, "\"") || !Contains(value, "'");
}

std::optional<SegmentDefinition> ParseSegment(std::string_view arguments) {
    const auto words = SplitArgs(arguments);
    if (!words) return std::nullopt;
    // This has to come before front(), which needs at least one word.
    if (words->empty()) return Segment{};
    Segment segment{.input = words->front()};
    if (segment.input.starts_with('+') || segment.input.starts_with('-')) return std::nullopt;

    std::string_view patterns[std::size(kOptions)];
    // The patterns are copied in the order of kOptions, since option.pattern below is used as an
    // index into that table.
    std::ranges::transform(kOptions, patterns, &SegmentOption::pattern);
    const auto parsed = ParseOptions(std::span{*words}.subspan(1), patterns);
    if (!parsed) return std::nullopt;
    // The 1 stands for the input. In ".text -b 0x100 foo -k" two words belong to options, so the
    // rest starts at word 3 and is "foo -k".
    segment.rest = ArgsFrom(arguments, 1 + parsed->optionWords);
    for (const ParsedOption& option : parsed->options) {
        // The type of the member pointer in the table selects the text or the flag overload of
        // Store.
        std::visit([&](auto field) { Store(segment, field, option); }, kOptions[option.pattern].field);
    }
    return segment;
}

std::string ComposeSegment(const SegmentDefinition& segment) {
    std::string text = CatStrings(
        Word(segment.input), Value("a", segment.after), Value("b", segment.physicalAddress),
        Value("e", segment.endAddress), Value("o", segment.logicalAddress), Value("m", segment.maxSize),
        Value("f", segment.fill), Value("n", segment.name), Value("s", segment.space),
        Flag("x", segment.expandable), Value("r", segment.alignment), Value("ds", segment.dataShift),
        Value("w", segment.bankSize), Value("p", segment.page), Flag("k", segment.root),
        Flag("pr", segment.physicalRelocation), Flag("ck", segment.checksum), Flag("c", segment.noOutput),
        Flag("v", segment.noOverlayCheck));
    // One option is written for each letter: "dt" becomes " -id -it".
    for (const char letter : segment.initialization) text += CatStrings(" -i", letter);
    // The rest must come last: parsing stops taking options at its first word, so an option
    // written behind it would be read back as part of it.
    if (!segment.rest.empty()) text += CatStrings(' ', segment.rest);
    return text;
}

}  // namespace vurl
