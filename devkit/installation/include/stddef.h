/* Common definitions for the N16 stand-in toolchain. */
#ifndef __STDDEF_H
#define __STDDEF_H

#define NULL ((void *)0)

typedef unsigned int size_t;
typedef int ptrdiff_t;

#endif
