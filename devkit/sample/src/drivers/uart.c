/* The serial port, for output only. */

#include "drivers.h"

#ifndef BAUD_RATE
#define BAUD_RATE 9600
#endif

static void put(char character)
{
    while (!(UART_STATUS & UART_READY)) {
    }
    UART_DATA = character;
}

static void put_digits(unsigned int value)
{
    if (value >= 10) {
        put_digits(value / 10);
    }
    put('0' + value % 10);
}

void uart_init(void)
{
    UART_DIVISOR = CLOCK_HZ / 16 / BAUD_RATE;
}

void uart_write(const char *text)
{
    while (*text) {
        put(*text++);
    }
}

void uart_write_number(int value)
{
    if (value < 0) {
        put('-');
        value = -value;
    }
    put_digits(value);
}
