/* The hardware of the thermostat. */
#ifndef DRIVERS_H
#define DRIVERS_H

#include <n16.h>

#include "config.h"

void relay_init(void);
void relay_set(int closed);

int sensor_read(void);

void uart_init(void);
void uart_write(const char *text);
void uart_write_number(int value);

void delay_ms(unsigned int milliseconds);

#endif
