/* A project as the MISRA checker is handed it. The records are a copy that lasts until the call
 * returns: nothing in them may be kept or changed. A text or a list that is not set is NULL, a flag
 * is 0 or 1, and a time counts seconds since 1970, with 0 for never. Relative paths start at the
 * project's directory. Fields marked reserved only keep the others in their places, and are zero. */
#ifndef VURL_PROJECT_H
#define VURL_PROJECT_H

#include <stdint.h>

enum { VURL_APPLICATION = 1, VURL_LIBRARY = 2 };
enum { VURL_DEFAULT_PROJECT = 1, VURL_OPEN_PROJECT = 2 };
enum { VURL_C_FILE = 1, VURL_ASSEMBLER_FILE = 2, VURL_LINK_FILE = 8, VURL_OTHER_FILE = 0x80 };
enum { VURL_COMPILER = 1, VURL_ASSEMBLER = 2, VURL_LINKER = 4 };
enum { VURL_STARTUP_STANDARD = 1, VURL_STARTUP_INIT = 2, VURL_STARTUP_CUSTOM = 4 };

/* An item of the File View (an HTREEITEM), or NULL. MarkFile takes a file's. */
typedef void* VurlItem;

typedef struct VurlStringList {
    int32_t count;
    const char* strings[1]; /* count of them, then NULL */
} VurlStringList;

typedef struct VurlDocument {
    const struct VurlDocument* next;
    const char* path;
} VurlDocument;

/* A header or a library. */
typedef struct VurlListNode {
    const struct VurlListNode* next;
    const char* path;
    const char* displayName;
    VurlItem item;
} VurlListNode;

typedef struct VurlLinkerSettings {
    int32_t verbose;
    int32_t symbolsOnly;
    int32_t physicalMap;
    int32_t bankSpecification;
    const char* outputFile;
    const char* commandFile;
    const char* mapFile;
    const char* errorFile;
    const char* libraries;
    const char* librariesPath;
} VurlLinkerSettings;

typedef struct VurlLibrarianSettings {
    int32_t verbose;
    int32_t createNew;
    int32_t noPathNames;
    const char* outputFile;
} VurlLibrarianSettings;

typedef struct VurlDebugInfoSettings {
    const char* outputFile;
    const VurlStringList* files;
    const VurlStringList* functions;
} VurlDebugInfoSettings;

typedef struct VurlHexConverterSettings {
    char format; /* 'm', '2', '3' or 'i' */
    int32_t noHeader;
    char paging; /* 0, 's' standard, 'p' Promic or 'n' Noral */
    int32_t increasingAddresses;
    const char* startAddress;
    const char* bias;
    const char* entry;
    const char* bytesPerLine;
    const char* headerString;
    const char* outputFile;
    const VurlStringList* segments;
} VurlHexConverterSettings;

typedef struct VurlAbsListerSettings {
    int32_t processLibraries;
    int32_t verbose;
    int32_t projectDirectoryOnly;
    int32_t paging; /* 0, 1 standard, 2 Promic or 3 Noral */
    const char* listingExtension;
    const char* absoluteExtension;
    const char* listingDirectory;
} VurlAbsListerSettings;

typedef struct VurlIeee695Settings {
    int32_t version4;
    int32_t oldFormat;
    int32_t paging; /* 0, 1 physical or 2 logical */
    int32_t dataPaging;
    int32_t reverseBitFields;
    int32_t verbose;
    const char* outputFile;
    const char* model;
} VurlIeee695Settings;

typedef struct VurlDwarfConverterSettings {
    int32_t paging; /* 0, 1 physical or 2 logical */
    int32_t reverseBitFields;
    int32_t verbose;
    int32_t locationInformation;
    int32_t duplicateHeaders;
    int32_t stackOffset;
    const char* bankStart;
    const char* bankShift;
    const char* outputFile;
} VurlDwarfConverterSettings;

typedef struct VurlIncompatibleOption {
    const struct VurlIncompatibleOption* next;
    char word[1]; /* it runs on past the struct */
} VurlIncompatibleOption;

/* A line of a tool's option file. Which options a build uses is told by the option strings. */
typedef struct VurlToolOption {
    const struct VurlToolOption* next;
    int32_t snapshot; /* selected, before the project's last compiler sheet */
    int32_t affectsLinkFile;
    int32_t selected;
    char page; /* 'g' general, 'o' optimizer, 'l' listings or 'm' miscellaneous */
    int32_t reservedNumber;
    const char* label;
    const char* word;
    const VurlIncompatibleOption* incompatible;
} VurlToolOption;

/* A compiler, an assembler, the linker, the librarian or a post-link step. */
typedef struct VurlTool {
    const struct VurlTool* next;
    int32_t kind; /* VURL_COMPILER, VURL_ASSEMBLER, VURL_LINKER or 0 */
    int32_t run;  /* a step's */
    VurlItem reservedItems[3];
    const char* optionString;      /* the command line with its options; the linker's has the options only */
    const char* outputFile;        /* the object inspector's */
    const VurlToolOption* options; /* a compiler's or assembler's, the last line first */
    const char* userFlags;
    const char* displayName;
    const char* extensions; /* separated by ';' */
    const void* settings;   /* the Vurl...Settings of the linker, the librarian or a step that has some */
    char command[16];       /* a compiler's or assembler's program; a longer name runs on past the struct */
} VurlTool;

/* A group's own settings for one tool. */
typedef struct VurlToolOverride {
    const struct VurlToolOverride* next;
    const VurlTool* tool;
    const char* optionString;
    const char* userFlags;
} VurlToolOverride;

typedef struct VurlFile {
    const struct VurlFile* next;
    const struct VurlFile* reservedBatchNext;
    const struct VurlGroup* group; /* NULL at the top level */
    int32_t exists;
    int32_t outOfDate;
    int32_t marked;
    uint16_t reservedBuildMark;
    uint16_t kind; /* VURL_C_FILE and the like */
    int32_t definesChanged;
    int32_t reservedLevels[4];
    VurlItem item;
    VurlItem reservedItems[5];
    const void* reservedFunctions;
    const void* reservedVariables;
    int32_t reservedVariableCount;
    const char* path;
    const char* displayName;
    const VurlTool* tool;
    const char* command; /* its own option string, in place of its group's or its tool's */
    const char* userFlags;
    const VurlStringList* defines;
    const VurlDocument* documents;
    int32_t reservedAnalysis[2];
    int32_t excluded;
} VurlFile;

typedef struct VurlGroup {
    const struct VurlGroup* next;
    const struct VurlGroup* groups;
    const struct VurlGroup* parent; /* NULL at the top level */
    int32_t reservedLevels[4];
    int32_t definesChanged;
    const VurlFile* files;
    const char* name;
    VurlItem reservedItems[2];
    VurlItem item;
    const VurlToolOverride* overrides; /* one for each compiler, then one for each assembler */
    const VurlStringList* defines;
    const VurlDocument* documents;
} VurlGroup;

typedef struct VurlTarget {
    const char* name;
    const char* directory; /* relative to the install directory */
    int32_t generic;
    int32_t linkFileAutomatic;
    int32_t vectorsAutomatic;
    int32_t startup; /* VURL_STARTUP_STANDARD and the like, or 0 */
    int32_t useFloatingPoint;
} VurlTarget;

typedef struct VurlDebugger {
    const char* command;
    const char* options;
} VurlDebugger;

typedef struct VurlExternalTool {
    int32_t standardError;
    int32_t standardOutput;
    int32_t parseErrors;
    const char* parserName;
    const char* parserFile;
    const char* commandLine;
} VurlExternalTool;

typedef struct VurlUserStep {
    int32_t run;
    const char* commandLine;
} VurlUserStep;

typedef struct VurlProject {
    uint16_t kind;  /* VURL_APPLICATION or VURL_LIBRARY */
    uint16_t flags; /* VURL_OPEN_PROJECT, or VURL_DEFAULT_PROJECT while none is open */
    uint16_t reservedGeneric;
    int32_t directoryGiven;
    int32_t modified;
    int32_t reservedTipsCreated;
    int32_t assemblerPreprocess;
    int32_t reservedLevels[6];
    int32_t definesChanged;
    VurlItem reservedSectionItems[7];
    const char* filePath;
    const char* baseName;
    const char* name;
    const char* outputFile;
    const char* description;
    const char* directory;
    const char* directoryFilter;
    const char* listingDirectory;
    const char* objectDirectory;
    const char* includePath; /* directories separated by ';' or '|' */
    const char* includeFilter;
    const char* objectPath;
    const VurlTool* assemblers;
    const VurlTool* compilers;
    VurlTool linker;
    VurlTool librarian;
    VurlDebugger debuggers[2];
    /* qobj; then qprd, qhex, qlabs, qv695 and qvdwarf, whose settings are declared above in this order */
    VurlTool steps[6];
    VurlExternalTool externalTool;
    VurlUserStep userSteps[4]; /* two before the link, two after it */
    const VurlGroup* groups;
    const VurlFile* files;
    const VurlListNode* headers;
    const VurlListNode* libraries;
    const VurlStringList* defines;
    const VurlDocument* documents;
    VurlItem item;
    VurlItem reservedItems[13];
    void* reservedTooltips[16];
    const VurlTarget* target; /* NULL for the generic one */
} VurlProject;

#endif
