/* The heater relay on port A. */

#include "drivers.h"

#define RELAY_PIN 0x0004

void relay_init(void)
{
    PORT_A_DATA &= ~RELAY_PIN;
    PORT_A_DIRECTION |= RELAY_PIN;
}

void relay_set(int closed)
{
    if (closed) {
        PORT_A_DATA |= RELAY_PIN;
    } else {
        PORT_A_DATA &= ~RELAY_PIN;
    }
}
