/* A moving average that keeps a draught from switching the heater. */

#include "control.h"

static int samples[8];
static unsigned char oldest;
static long sum;

#define SAMPLE_COUNT (sizeof samples / sizeof samples[0])

void filter_reset(int temperature)
{
    unsigned char i;

    for (i = 0; i < SAMPLE_COUNT; i++) {
        samples[i] = temperature;
    }
    sum = (long)temperature * SAMPLE_COUNT;
}

int filter_add(int temperature)
{
    sum += temperature - samples[oldest];
    samples[oldest] = temperature;
    oldest = (oldest + 1) % SAMPLE_COUNT;
    return (int)(sum / SAMPLE_COUNT);
}
