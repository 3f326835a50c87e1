/* String functions for the N16 stand-in toolchain. */
#ifndef __STRING_H
#define __STRING_H

#include <stddef.h>

void *memcpy(void *to, const void *from, size_t count);
void *memset(void *to, int value, size_t count);
int strcmp(const char *left, const char *right);
char *strcpy(char *to, const char *from);
size_t strlen(const char *text);

#endif
