#include "editor/word_tables.h"

#include <algorithm>

#include "base/text.h"

namespace vurl {
namespace {

struct Keyword {
    std::string_view word;
    int topic;
};

constexpr Keyword kKeywords[] = {
    {"auto", 14},     {"break", 8},   {"case", 3},     {"char", 18},   {"const", 28},    {"continue", 9},
    {"default", 4},   {"do", 6},      {"double", 23},  {"else", 1},    {"enum", 26},     {"extern", 12},
    {"float", 22},    {"for", 7},     {"goto", 10},    {"if", 1},      {"int", 20},      {"long", 21},
    {"register", 15}, {"return", 11}, {"short", 19},   {"signed", 29}, {"sizeof", 31},   {"static", 13},
    {"struct", 24},   {"switch", 2},  {"typedef", 16}, {"union", 25},  {"unsigned", 30}, {"void", 17},
    {"volatile", 32}, {"while", 5},
};

struct LibraryFunction {
    std::string_view name;
    std::string_view prototype;
};

// The help file numbers its topics in this order.
constexpr LibraryFunction kLibrary[] = {
    {"_asm", "_asm(<string constant>)"},
    {"abort", "void abort(void)"},
    {"abs", "int abs(int i)"},
    {"acos", "double acos(double x)"},
    {"asin", "double asin(double x)"},
    {"atan", "double atan(double x)"},
    {"atan2", "double atan2(double x)"},
    {"atof", "double atof(char *nptr)"},
    {"atoi", "int atoi(char *nptr)"},
    {"atol", "long atol(char *nptr)"},
    {"calloc", "void *calloc(int nelem, int elsize)"},
    {"ceil", "double ceil(double x)"},
    {"cos", "double cos(double x)"},
    {"cosh", "double cosh(double x)"},
    {"div", "div_t div(int number, int denom)"},
    {"exit", "void exit(int status)"},
    {"exp", "double exp(double x)"},
    {"fabs", "double fabs(double x)"},
    {"floor", "double floor(double x)"},
    {"fmod", "double fmod(double x, double y)"},
    {"free", "void free(void *ptr)"},
    {"frexp", "double frexp(double val, int *exp)"},
    {"getchar", "int getchar(void)"},
    {"gets", "char *gets(char *s)"},
    {"isalnum", "int isalnum(int c)"},
    {"isalpha", "int isalpha(int c)"},
    {"iscntrl", "int iscntrl(int c)"},
    {"isdigit", "int isdigit(int c)"},
    {"isgraph", "int isgraph(int c)"},
    {"islower", "int islower(int c)"},
    {"isprint", "int isprint(int c)"},
    {"ispunct", "int ispunct(int c)"},
    {"isspace", "int isspace(int c)"},
    {"isupper", "int isupper(int c)"},
    {"isxdigit", "int isxdigit(int c)"},
    {"labs", "long labs(long l)"},
    {"ldexp", "double ldexp(double x, int exp)"},
    {"ldiv", "ldiv_t ldiv(long number, long denom)"},
    {"log", "double log(double x)"},
    {"log10", "double log10(double x)"},
    {"longjmp", "void longjmp(jmp_buf env, int val)"},
    {"malloc", "void *malloc(unsigned int nbytes)"},
    {"max", "max(a, b)"},
    {"memchr", "void *memchr(void *s, int c, unsigned int n)"},
    {"memcmp", "int memcmp(void *s1, void *s2, unsigned int n)"},
    {"memcpy", "void *memcpy(void *s1, void *s2, unsigned int n)"},
    {"memmove", "void *memmove(void *s1, void *s2, unsigned int n)"},
    {"memset", "void *memset(void *s1, int c, unsigned int n)"},
    {"min", "min(a, b)"},
    {"modf", "double modf(double val, double *pd)"},
    {"pow", "double pow(double x, double y)"},
    {"printf", "int printf(char *fmt, ...)"},
    {"putchar", "int putchar(char c)"},
    {"puts", "int puts(char *s)"},
    {"rand", "int rand(void)"},
    {"realloc", "void *realloc(void *ptr, unsigned int nbytes)"},
    {"sbreak", "void *sbreak(unsigned int size)"},
    {"scanf", "int scanf(char *fmt, ...)"},
    {"setjmp", "int setjmp(jmp_buf env)"},
    {"sin", "double sin(double x)"},
    {"sinh", "double sinh(double x)"},
    {"sprintf", "int sprintf(char *s, char *fmt, ...)"},
    {"sqrt", "double sqrt(double x)"},
    {"srand", "void srand(unsigned char need)"},
    {"sscanf", "int sscanf(char *s, char *fmt, ...)"},
    {"strcat", "char *strcat(char *s1, char *s2)"},
    {"strchr", "char *strchr(char *s, int c)"},
    {"strcmp", "int strcmp(char *s1, char *s2)"},
    {"strcpy", "char *strcpy(char *s1, char *s2)"},
    {"strcspn", "unsigned int strcspn(char *s1, char *s2)"},
    {"strlen", "unsigned int strlen(char *s)"},
    {"strncat", "char *strncat(char *s1, char *s2, unsigned int n)"},
    {"strncmp", "int strncmp(char *s1, char *s2, unsigned int n)"},
    {"strncpy", "char *strncpy(char *s1, char *s2, unsigned int n)"},
    {"strpbrk", "char *strpbrk(char *s1, char *s2)"},
    {"strrchr", "char *strrchr(char *s, int c)"},
    {"strspn", "unsigned int strspn(char *s1, char *s2)"},
    {"strstr", "char *strstr(char *s1, char *s2)"},
    {"strtod", "double strtod(char *nptr, char **endptr)"},
    {"strtol", "long strtol(char *nptr, char **endptr, int base)"},
    {"strtoul", "unsigned long strtoul(char *nptr, char **endptr, int base)"},
    {"tan", "double tan(double x)"},
    {"tanh", "double tanh(double x)"},
    {"tolower", "int tolower(int c)"},
    {"toupper", "int toupper(int c)"},
    {"va_arg", "<type> va_arg(va_list ap, <type>)"},
    {"va_end", "void va_end(va_list ap)"},
    {"va_start", "void va_start(va_list ap, <parmN>)"},
};
constexpr int kFirstLibraryTopic = 2;

const LibraryFunction* FindFunction(std::string_view name) {
    const auto function = std::ranges::find(kLibrary, name, &LibraryFunction::name);
    return function == std::end(kLibrary) ? nullptr : function;
}

}  // namespace

std::optional<int> KeywordTopic(std::string_view word) {
    const auto keyword = std::ranges::find(kKeywords, word, &Keyword::word);
    return keyword == std::end(kKeywords) ? std::nullopt : std::optional{keyword->topic};
}

std::optional<int> LibraryTopic(std::string_view name) {
    // These two have each other's place in the help file.
    const auto function = FindFunction(name == "abort" ? "abs" : name == "abs" ? "abort" : name);
    if (!function) return std::nullopt;
    return kFirstLibraryTopic + static_cast<int>(function - kLibrary);
}

std::string_view LibraryPrototype(std::string_view name) {
    const auto function = FindFunction(name);
    return function ? function->prototype : "";
}

std::string ColoredLibraryNames() {
    StringList names;
    for (const auto& [name, prototype] : kLibrary) {
        if (name != "calloc") names.emplace_back(name == "strtod" ? "strtof" : name);
    }
    return Join(names, " ");
}

}  // namespace vurl
