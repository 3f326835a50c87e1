/* The styles and the keyword sets of the language "lkf", for link command files, in LexLkf.dll. */
#ifndef VURL_LKF_LEXER_H
#define VURL_LKF_LEXER_H

#define SCE_LKF_DEFAULT 0
#define SCE_LKF_COMMENT 1
#define SCE_LKF_NUMBER 2
#define SCE_LKF_STRING 3
#define SCE_LKF_OPTION 4       /* "-b" */
#define SCE_LKF_DIRECTIVE 6    /* "+seg" */
#define SCE_LKF_SECTION_WORD 9 /* "size" in "size(.text)" */

#define LKF_DIRECTIVE_WORDS 0
#define LKF_SECTION_WORDS 2

#endif
