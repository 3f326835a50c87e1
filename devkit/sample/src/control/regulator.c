/* A two-point regulator. */

#include "control.h"

int setpoint = SETPOINT;
unsigned int switch_count;

static int heating;

/* Returns nonzero while the heater should be on. */
int regulator_step(int temperature)
{
    int limit;
    int wanted;

    limit = heating ? setpoint + HYSTERESIS : setpoint - HYSTERESIS;
    wanted = temperature < limit;
    if (wanted != heating) {
        heating = wanted;
        switch_count++;
    }
    return heating;
}
