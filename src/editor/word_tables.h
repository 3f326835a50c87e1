// The words that the editors colour, explain and find help for. Case matters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vurl {

// Lists for the lexers.
constexpr char kCKeywords[] =
    "auto break case char const continue default double do else enum extern for if int long return short "
    "signed static struct switch typedef union unsigned volatile void while";
constexpr char kListingDirectives[] =
    "abs align base break bsct bss case char clist const continuedc dc.b dc.l dc.w dcb dcb.b dcb.l dcb.w "
    "dlist double do ds.b ds.l ds.w else elsec end endc endif endm equ even extern fail fcb fcc fdb for hilo "
    "if ifc ifeq ifge ifgt ifle iflt ifnc ifne include int list long macro mexit mlist nol nolist nopage "
    "offset org page plen return rmb section set short spc static struct switch switch tabs title ttl "
    "typedef union unsigned volatile void while xdef xref xrefb xref.b xref.l xref.w zpage";
constexpr char kLinkDirectives[] = "+def +grp +inc +new +pri +pub +seg +spc";
constexpr char kLinkSectionWords[] = "end pend pstart size start ";
std::string ColoredLibraryNames();

// The context ids of the pop-up help and of the library help.
std::optional<int> KeywordTopic(std::string_view word);
std::optional<int> LibraryTopic(std::string_view name);

// Empty for a name that is not the library's.
std::string_view LibraryPrototype(std::string_view name);

}  // namespace vurl
