/* The temperature sensor: 500 mV at zero degrees and 10 mV more for each degree. */

#include "drivers.h"

int sensor_offset;

static unsigned int read_millivolts(unsigned char channel)
{
    ADC_CONTROL = ADC_START | channel;
    while (!(ADC_CONTROL & ADC_DONE)) {
    }
    return (unsigned int)(ADC_RESULT * 3300L / 4096);
}

/* In tenths of a degree Celsius. */
int sensor_read(void)
{
    return (int)read_millivolts(SENSOR_CHANNEL) - 500 + sensor_offset;
}
