// The files here are laid out by hand, and owe nothing to the stand-in driver's writer.
#include "project/analysis/sbx_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "base/numbers.h"

namespace vurl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Bytes = std::string;

// The first row are base types, which go into the low bits of a type word; the second are storage
// classes, which SymbolRecord puts into the low byte of a number.
constexpr std::uint32_t kChar = 9, kInt = 24, kStruct = 72, kVoid = 80;
constexpr int kStatic = 1, kArgument = 2, kPublic = 6, kAuto = 9;

// Takes two-digit hexadecimal values separated by single blanks. The result may contain null
// bytes, so it must be joined as a string and not passed on as a C string.
Bytes Hex(std::string_view pairs) {
    Bytes bytes;
    for (const std::string_view pair : Split(pairs, " "))
        bytes += static_cast<char>(ParseLong(pair, 16).value);
    return bytes;
}

// Low byte first: 300 becomes 2c 01. Higher bits are cut off, which Long relies on when it passes
// a full value for the lower half.
Bytes Short(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}
Bytes Long(std::uint32_t value) {
    return Short(value) + Short(value >> 16);
}
// A label takes two bytes, so -4 is stored as fc ff. A link and the label it leads to both go
// through here and therefore agree.
Bytes Name(int label) {
    return Hex("03") + Short(label) + Hex("01") + "xy";
}
// Marks the place that a Link with the same number leads to. Links go by number and not by
// position, so the builders may put records in any order.
Bytes Label(int label) {
    return Hex("d5 00") + Name(label);
}
// Label 0 serves as no target: such a link ends a chain or leaves a reference empty.
Bytes Link(int label, std::uint32_t value = 0) {
    return Hex("c1") + Name(label) + Long(value);
}
Bytes Number(std::uint32_t value) {
    return Hex("89 04") + Long(value);
}
// The length is one byte, so a text can have at most 255 characters; ComposesDeclarations tries
// exactly that many.
Bytes Text(std::string_view text) {
    return CatStrings('\x94', static_cast<char>(text.size()), text);
}

// The source record takes the label before the first scope's.
Bytes Module(std::string_view source, int scope) {
    // Two labels are used up, scope and the one before it: Module(..., 41) defines 40 itself and
    // expects a scope record with label 41 somewhere in the file. Other records must not reuse the
    // lower one.
    return Hex("d7 00") + Name(0) + Hex("83 00") + Name(0) + Link(scope - 1) + Link(scope) +
           Label(scope - 1) + Text(source);
}
Bytes SymbolRecord(int label, std::string_view name, int storageClass, int line = 0) {
    // The storage class is only the low byte of its number; the 0x77 above it checks that the
    // reader masks it off.
    return Label(label) + Text(name) + Number(0x7700 + storageClass) + Number(line);
}
Bytes FileScope(int label, int chain) {
    // Has the same leading fields as FunctionScope, but the link to the next scope and the link to
    // a symbol are both 0. It ends the list of scopes, and its chain holds the module's variables.
    return Label(label) + Link(0) + Link(0) + Link(0) + Number(0) + Number(0) + Number(0) + Link(0) +
           Link(chain);
}
// The numbers 10 and 20 are the first and last line. Label 999 is defined nowhere, so these files
// can be read only if the second link is never followed. The last link, though it adds nothing to
// the result, is looked up: an undefined label there is reported.
Bytes FunctionScope(int label, int next, int symbol, std::uint32_t type, int chain, int detail = 0,
                    int unused = 0) {
    return Label(label) + Link(next) + Link(999) + Link(symbol) + Number(10) + Number(20) + Number(type) +
           Link(detail) + Link(chain) + Link(unused);
}
// One item of a chain. The items follow one another directly, and a Link(0) where the next symbol
// would stand ends the chain.
Bytes Entry(int symbol, std::uint32_t type, std::uint32_t value = 0, int detail = 0) {
    return Link(symbol) + Number(value) + Number(type) + Link(detail);
}

// Steps such as "*[", from the name outwards.
std::uint32_t Type(std::uint32_t base, std::string_view steps) {
    // Each step takes two bits from the top down, with blank as 0, * as 1, ( as 2 and [ as 3.
    // Type(9, "*[") is 1 << 30, 3 << 28 and 9 together, or 0x70000009. Twelve steps reach down to
    // bit 8 and leave the low byte to the base type.
    for (size_t i = 0; i < steps.size(); ++i) base |= std::string_view{" *(["}.find(steps[i]) << (30 - 2 * i);
    return base;
}

const Bytes kHeader = Hex("55 20");

// A module of one variable, `v`, whose type detail has label 5.
Bytes OneVariable(std::uint32_t type, int storageClass = kPublic, const Bytes& detail = "") {
    // The entry links to label 5 in any case, but the label is written only along with a detail.
    // Reading must therefore bear an undefined detail label, even for an array, which then has no
    // size.
    return Module("src\\a.c", 2) + FileScope(2, 3) + Label(3) + Entry(4, type, 0, 5) + Link(0) +
           SymbolRecord(4, "v", storageClass) + (detail.empty() ? "" : Label(5) + detail);
}

// The first module leads from scope 2 (main) through 3 (helper) to the file scope -4. Main's chain
// 20 holds x, argv and argc, and the file's chain 22 holds word, count and again, of which only
// count has a storage class that is kept. The second module, a file included from elsewhere, adds
// the function part and the variable shared. Later tests cut and damage these bytes and compare
// with the undamaged result, so a change here reaches them too.
Bytes TwoModules() {
    return kHeader + Module("SRC/A.C", 2) + FunctionScope(2, 3, 10, kInt, 20) +
           FunctionScope(3, -4, 11, Type(kChar, "*"), 21, 30, 2) + FileScope(-4, 22) +
           SymbolRecord(10, "main", kPublic) + SymbolRecord(11, "helper", kStatic) +
           SymbolRecord(12, "x", kAuto) + SymbolRecord(13, "argv", 5) + SymbolRecord(14, "argc", kArgument) +
           SymbolRecord(15, "count", kPublic, 7) + SymbolRecord(16, "word", 17) +
           SymbolRecord(17, "again", 18) + Label(20) + Entry(12, kInt) +
           // Here the value is a link's and the detail a number, the other way round from the rest.
           Link(13) + Link(0, 0x80000000) + Number(Type(kChar, "**")) + Number(30) + Entry(14, kInt, 4) +
           Link(0) + Label(21) + Entry(12, kInt) + Link(0) + Label(22) + Entry(16, kInt) + Entry(15, kInt) +
           Entry(17, kInt) + Link(0) + Label(30) + Number(0) + Number(0) +
           Module("c:\\work\\Inc\\part.c", 41) + FunctionScope(41, 42, 43, kVoid, 0) + FileScope(42, 45) +
           SymbolRecord(43, "part", kPublic) + SymbolRecord(44, "shared", kPublic) + Label(45) +
           Entry(44, kChar) + Link(0);
}

// The file is read as the result for src\a.c with c:\work as the folder; names of other files are
// given relative to that folder unless absoluteNames is set.
SbxContents Read(const Bytes& bytes, bool absoluteNames = false) {
    return ReadAnalysisFile(bytes, {"src\\a.c", "c:\\work", absoluteNames});
}

StringList Declarations(const auto& symbols) {
    StringList texts;
    for (const Symbol& symbol : symbols) texts.push_back(symbol.declaration);
    return texts;
}

TEST(SbxReader, ReadsTheFunctionsAndVariablesOfEveryModule) {
    const SbxContents contents = Read(TwoModules());
    const auto& [functions, variables] = contents.symbols;
    EXPECT_FALSE(contents.damaged) << contents.complaint;
    ASSERT_THAT(Declarations(functions),
                ElementsAre("int  main()", "static char  *helper()", "void  part()"));
    ASSERT_THAT(Declarations(variables), ElementsAre("int  count", "char  shared"));

    // The chain order x, argv, argc is turned into argc, argv, x. The arguments must come first
    // and in call order, since the signature below is made from them.
    EXPECT_THAT(Declarations(functions[0].variables),
                ElementsAre("int  argc", "register char  **argv", "int  x"));
    EXPECT_EQ(BuildSignatureText(functions[0]), "main(int  argc, register char  **argv)");
    EXPECT_EQ(BuildSignatureText(functions[1]), "helper(void)");
    EXPECT_EQ(std::pair(functions[0].line, functions[0].lastLine), std::pair(10, 20));
    EXPECT_EQ(std::pair(functions[0].IsStatic(), functions[1].IsStatic()), std::pair(false, true));
    EXPECT_EQ(variables[0].line, 7);

    // The module calls itself SRC/A.C, which must count as src\a.c: neither case nor the kind of
    // slash makes it another file.
    EXPECT_EQ(functions[0].otherFile + variables[0].otherFile, "");
    // The path is put in lower case and loses the c:\work prefix, which the absolute form keeps.
    EXPECT_EQ(functions[2].otherFile, "inc\\part.c");
    EXPECT_EQ(variables[1].otherFile, "inc\\part.c");
    EXPECT_EQ(Read(TwoModules(), true).symbols.functions[2].otherFile, "c:\\work\\inc\\part.c");
}

TEST(SbxReader, TypeWordsFollowTheByteOrderOfTheHeader) {
    // 0x18000040 is 0x40000018, an int behind one pointer step, with its bytes reversed. The
    // second header byte selects the order, and only for the type word: the labels are written low
    // byte first under both headers.
    EXPECT_THAT(Declarations(Read(Hex("00 df") + OneVariable(0x18000040)).symbols.variables),
                ElementsAre("int  *v"));
    EXPECT_THAT(Declarations(Read(Hex("00 20") + OneVariable(0x40000018)).symbols.variables),
                ElementsAre("int  *v"));
}

TEST(SbxReader, ComposesDeclarations) {
    // A tag is reached in two hops: the detail links to label 6, whose record names label 7, and
    // the text stands there.
    const auto tag = [](const Bytes& name) {
        return Link(6) + Label(6) + Hex("13") + Name(7) + Label(7) + name;
    };
    const std::string longTag(255, 't');
    // The detail holds one number for each step, used or not: "[*[" takes 3, 0 and 70000, and the
    // 0 for the pointer is passed over. A blank step ends the type, so "* *" has one star. Where a
    // text is expected for the tag but a number stands there, the tag is left out.
    const struct {
        std::uint32_t type;
        int storageClass;
        Bytes detail;
        std::string text;
    } cases[] = {
        {33, 16, "", "static auto unsigned long  v"},
        {kInt, 3, "", " int  v"},
        {Type(kChar, "[*["), kPublic, Number(3) + Number(0) + Number(70000), "char  *v[3][70000]"},
        {Type(kChar, "["), kPublic, "", "char  v[]"},
        {Type(kVoid, "[*("), kPublic, Number(4) + Number(0), "void  (*v[4])()"},
        {Type(kInt, "* *"), kPublic, "", "int  *v"},
        {Type(77, "************"), kPublic, "", "(int) enum  ************v"},
        {Type(kStruct, "*"), kPublic, Number(0) + tag(Text("point")), "struct point *v"},
        {78, kStatic, Label(8) + tag(Text(longTag)), "static (long) enum " + longTag + " v"},
        {73, kPublic, tag(Number(1)), "union  v"},
        {kStruct, kPublic, Link(0), "struct  v"},
        // Codes that the tables lack are no damage: the rest of the file is as readable.
        {99, kPublic, "", "BUG !!!!!!  v"},
        {0, kPublic, "", "BUG !!!!!!  v"},
        {kInt, 0, "", "int  v"},
        {kInt, 23, "", "int  v"},
    };
    for (const auto& [type, storageClass, detail, text] : cases) {
        const SbxContents contents = Read(kHeader + OneVariable(type, storageClass, detail));
        EXPECT_THAT(Declarations(contents.symbols.variables), ElementsAre(text));
        EXPECT_FALSE(contents.damaged) << text;
    }
}

// Fields are filled with 0xEE, which is no code: a record that is taken as shorter than it is shows.
TEST(SbxReader, StepsOverEveryRecordAndRefusesAllOthers) {
    const auto fill = [](size_t count) { return Bytes(count, '\xee'); };
    const Bytes name = Hex("02") + fill(4);
    // The smallest operand that the nested records below are made of; their other forms wrap one
    // or more of these.
    const Bytes leaf = Hex("00 01") + name + fill(6);
    const Bytes text = Hex("00 ee ee 00");
    // The left side lists codes that share the layout on the right. Some lengths depend on a
    // count: cd with 300 has 4 bytes and then 2 for each, or 600, and ce with 3 has 6 for each, or
    // 18. The counts 200 and 40000 have their top bit set and would turn negative if read as
    // signed.
    const std::pair<std::string_view, Bytes> cases[] = {
        {"13 ba", name},
        {"13", Hex("00") + fill(2)},
        {"14 8b 95 bd be", fill(2)},
        {"81 93 82 8c fb", fill(4)},
        {"83 d6 d5", fill(1) + name},
        {"84 86 90", name + fill(6)},
        {"85", Hex("02") + fill(8)},
        {"87 88 8a 8d 8e 8f", fill(2) + leaf + leaf},
        {"89", fill(5)},
        {"91", fill(1)},
        {"92 97 ca d0 d1 d2 d3 da db", ""},
        {"94 bb dc cb", Hex("c8") + fill(200)},
        {"b8 c7", fill(3) + name},
        {"b9", fill(9)},
        {"bc", fill(8)},
        {"c0 c1 c2 c3 c4 c5 c8", name + fill(4)},
        {"c9", fill(1) + name + fill(4)},
        {"cc", fill(2) + Hex("03") + fill(3)},
        {"cd", Short(300) + fill(4 + 600)},
        {"ce", Short(3) + fill(18)},
        {"fe", Short(40000) + fill(40000)},
        {"d9", Hex("71")},
        {"d9", Hex("81") + fill(2)},
        {"d9", Hex("8b") + fill(4)},
        {"d9", Hex("04") + fill(2)},
        {"d9", Hex("17") + fill(2)},
        {"d9", Hex("0d") + fill(2)},
        {"d9", Hex("8e") + fill(6)},
        {"96", Hex("00 8e") + fill(6) + name + fill(6)},
        {"96", Hex("7f 0b") + fill(2) + leaf},
        {"96", Hex("71 01") + leaf + text},
        {"96", Hex("80 01") + leaf + leaf},
        {"96", Hex("b4 01") + Hex("71 01") + leaf + text + text + leaf},
        {"96", Hex("9f 01") + leaf + Hex("ff 01") + leaf + leaf + leaf},
    };
    // Starts with the two codes that the table leaves out: 0 ends the records, and d7 begins each
    // module.
    Bytes known = Hex("00 d7");
    for (const auto& [codes, fields] : cases) {
        for (const char code : Hex(codes)) {
            known += code;
            // The variable follows the record directly, so it is found only if the record is
            // stepped over to its exact end. One byte too few or too many would start reading
            // inside other fields.
            const SbxContents contents = Read(kHeader + code + fields + OneVariable(kInt));
            EXPECT_THAT(Declarations(contents.symbols.variables), ElementsAre("int  v")) << codes;
            // With its last byte gone the record must be seen as cut. One without fields has
            // nothing to cut, and its size less one would wrap around.
            EXPECT_TRUE(fields.empty() || Read(kHeader + code + fields.substr(0, fields.size() - 1)).damaged)
                << codes;
        }
    }
    for (int code = 0; code < 256; ++code) {
        // The cast matters: known holds chars, which may be negative, so the int itself would not
        // do for codes from 128 up.
        if (known.find(static_cast<char>(code)) != known.npos) continue;
        EXPECT_EQ(Read(kHeader + static_cast<char>(code) + Bytes(20, '\0')).complaint,
                  "INTERNAL ERROR CODE: " + IntToText(code, 8) + "\n");
    }
    EXPECT_FALSE(Read(kHeader + OneVariable(kInt) + Hex("00 ee")).damaged) << "code 0 ends the records";
}

TEST(SbxReader, NamesThePlaceOfAnUndefinedLabel) {
    // Defines scope label 1 and symbol 9, so in the places built on it label 77 is the only one
    // that can be missing.
    const Bytes start = Module("a.c", 2) + SymbolRecord(9, "f", kPublic);
    // The order is part of the test: the reader numbers the places where it looks up a label, and
    // the complaint must carry the position in this list, from 1 to 10. A new place therefore has
    // to go where its number belongs.
    const Bytes places[] = {
        OneVariable(kStruct, kPublic, Link(77)),
        OneVariable(kStruct, kPublic, Link(6) + Label(6) + Hex("13") + Name(77)),
        start + FileScope(2, 3) + Label(3) + Entry(77, kInt) + Link(0),
        Module("a.c", 77),
        start + FunctionScope(2, 77, 9, kInt, 0),
        start + FunctionScope(2, 0, 77, kInt, 0),
        start + FunctionScope(2, 0, 9, kInt, 0, 77),
        start + FunctionScope(2, 0, 9, kInt, 77),
        start + FunctionScope(2, 0, 9, kInt, 0, 0, 77),
        Hex("d7 00") + Name(0) + Hex("83 00") + Name(0) + Link(77) + Link(0),
    };
    int place = 0;
    for (const Bytes& records : places) {
        // The label is given in decimal, octal and hexadecimal: 77 is 0115 and 0x4d.
        EXPECT_EQ(Read(kHeader + records).complaint,
                  CatStrings("CASE LABEL NOT FOUND  call = ", ++place, " LABEL 77 0115 0x4d "));
    }
}

TEST(SbxReader, KeepsWhatItReadOfADamagedFile) {
    // Scope 2 leads to 3 and 3 back to 2. Each function is read once, and coming back to a scope
    // already seen is the damage that ends the reading.
    const SbxContents loop = Read(kHeader + Module("a.c", 2) + SymbolRecord(9, "f", kPublic) +
                                  FunctionScope(2, 3, 9, kInt, 0) + FunctionScope(3, 2, 9, kChar, 0));
    EXPECT_TRUE(loop.damaged);
    EXPECT_THAT(Declarations(loop.symbols.functions), ElementsAre("int  f()", "char  f()"));
}

TEST(SbxReader, LocalsDoNotStandInForAMissingFileScope) {
    // The function's scope has no successor, so no file scope exists. Its chain holds a symbol
    // with the public class, which would pass for a file variable if the last scope were taken for
    // one.
    const SbxContents contents = Read(kHeader + Module("a.c", 2) + SymbolRecord(9, "f", kPublic) +
                                      FunctionScope(2, 0, 9, kInt, 3) + Label(3) + Entry(9, kInt) + Link(0));
    EXPECT_FALSE(contents.damaged);
    EXPECT_THAT(contents.symbols.variables, IsEmpty());
}

TEST(SbxReader, HostileFilesCostNoMoreThanTheirSize) {
    // Each 01 opens a further level, so a reader that recursed without a limit would exhaust the
    // stack.
    EXPECT_TRUE(Read(kHeader + Hex("96") + Bytes(2'000'000, '\x01')).damaged) << "nested without end";

    // A thousand modules that all lead to one chain of a thousand variables.
    Bytes bytes = kHeader + FileScope(2, 3) + SymbolRecord(4, "v", kPublic) + Label(3);
    for (int i = 0; i < 1000; ++i) bytes += Entry(4, kInt);
    bytes += Link(0);
    for (int i = 0; i < 1000; ++i) bytes += Module("a.c", 2);
    // Following every module would give a million variables from about 85,000 bytes, at 34 for an
    // entry and 51 for a module. The reader has to give up early and report damage, and what it
    // kept must number less than the bytes.
    const SbxContents contents = Read(bytes);
    EXPECT_TRUE(contents.damaged);
    EXPECT_LT(contents.symbols.variables.size(), bytes.size());
}

// Each function with its arguments and locals.
StringList Functions(const SbxContents& contents) {
    // The locals are part of the text, so a function that lost one of them no longer compares
    // equal.
    StringList texts;
    for (const FunctionInfo& function : contents.symbols.functions)
        texts.push_back(CatStrings(function.declaration, ": ", Join(Declarations(function.variables), ", ")));
    return texts;
}

bool StartsWith(const StringList& list, const StringList& start) {
    // The size is checked first because std::equal reads as many items from list as start has.
    return list.size() >= start.size() && std::equal(start.begin(), start.end(), list.begin());
}

// What was read before the damage stays, and nothing else is made of it.
TEST(SbxReader, SurvivesEveryCutAndRandomDamage) {
    const Bytes whole = TwoModules();
    const SbxContents all = Read(whole);
    // Main and helper make up the first module; part, the third function, belongs to the second.
    const StringList firstModule = {Functions(all)[0], Functions(all)[1]};
    const std::string firstVariable = all.symbols.variables[0].declaration;
    // The last d7 00 in the bytes is the start of the second module, which holds as long as no
    // later record happens to contain that pair.
    const size_t secondModule = whole.rfind(Hex("d7 00"));
    for (size_t size = 0; size < whole.size(); ++size) {
        const SbxContents cut = Read(whole.substr(0, size));
        // A file cut within its header is an empty one.
        const bool isSound = size <= kHeader.size() || size == secondModule;
        // A cut is either sound or damaged, never both. Apart from the header, the only sound
        // place is the border between the modules; elsewhere a record, a chain or a label that
        // something links to is missing.
        EXPECT_NE(cut.damaged, isSound) << size;
        // A cut may shorten the list of functions but not change or reorder what is in it. Locals
        // are left out here, since the last function may have lost some.
        EXPECT_TRUE(StartsWith(Declarations(all.symbols.functions), Declarations(cut.symbols.functions)))
            << size;
        EXPECT_TRUE(StartsWith(Declarations(all.symbols.variables), Declarations(cut.symbols.variables)))
            << size;
        // From this size on the first module is complete, so its functions must be there with all
        // their locals.
        if (size < secondModule) continue;
        EXPECT_TRUE(StartsWith(Functions(cut), firstModule)) << size;
        EXPECT_THAT(Declarations(cut.symbols.variables), testing::Contains(firstVariable)) << size;
    }

    // Damage to the second module leaves the first one whole, unless it makes a code that is not
    // known, which is seen before anything is read.
    std::mt19937 random;
    // The generator has its default seed, so every run damages the same bytes and a failing round
    // can be repeated. The new values are drawn from the file itself, which makes codes and labels
    // that look real more likely than arbitrary bytes would.
    for (int round = 0; round < 1000; ++round) {
        Bytes bytes = whole;
        for (int i = 0; i < 2; ++i)
            bytes[secondModule + random() % (whole.size() - secondModule)] = whole[random() % whole.size()];
        const SbxContents contents = Read(bytes);
        // All records are stepped through before any is interpreted, so an unknown code in the
        // second module leaves no symbols of the first either.
        if (contents.complaint.starts_with("INTERNAL ERROR CODE: ")) {
            EXPECT_TRUE(contents.symbols.IsEmpty());
            continue;
        }
        EXPECT_TRUE(StartsWith(Functions(contents), firstModule)) << round;
        // Stops the test here if the list is empty, as the next line takes its first element.
        ASSERT_FALSE(contents.symbols.variables.empty()) << round;
        EXPECT_EQ(contents.symbols.variables[0].declaration, firstVariable) << round;
    }
}

}  // namespace
}  // namespace vurl
