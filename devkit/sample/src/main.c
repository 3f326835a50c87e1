/* A room thermostat: measure, regulate, report. */

#include "control.h"
#include "drivers.h"

unsigned long uptime_seconds;

static void report(int temperature, int heating)
{
#ifdef TELEMETRY
    uart_write("T=");
    uart_write_number(temperature);
    uart_write(heating ? " heating\r\n" : " idle\r\n");
#endif
}

int main(void)
{
    int temperature;
    int heating;

    relay_init();
    uart_init();
    filter_reset(sensor_read());

    for (;;) {
        temperature = filter_add(sensor_read());
        heating = regulator_step(temperature);
        relay_set(heating);
        report(temperature, heating);

        delay_ms(SAMPLE_TIME_MS);
        uptime_seconds++;
    }
}
