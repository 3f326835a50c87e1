/* Settings of the thermostat. Temperatures are in tenths of a degree Celsius. */
#ifndef CONFIG_H
#define CONFIG_H

#ifndef SETPOINT
#define SETPOINT 200
#endif

#if SETPOINT < 50 || SETPOINT > 300
#error SETPOINT must lie between 5 and 30 degrees
#endif

#define HYSTERESIS     5
#define CLOCK_HZ       8000000L
#define SAMPLE_TIME_MS 1000
#define SENSOR_CHANNEL 2

#endif
