/* The regulator. Temperatures are in tenths of a degree Celsius. */
#ifndef CONTROL_H
#define CONTROL_H

#include "config.h"

extern int setpoint;

void filter_reset(int temperature);
int filter_add(int temperature);

int regulator_step(int temperature);

#endif
