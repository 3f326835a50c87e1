/* Interrupt vectors of the N16G32. Put your own handlers in place of unexpected(). */

extern void __reset(void);

static void unexpected(void)
{
    for (;;) {
    }
}

void (*const vectors[])(void) = {
    __reset,    /* reset */
    unexpected, /* illegal instruction */
    unexpected, /* watchdog */
    unexpected, /* timer */
    unexpected, /* analog converter */
    unexpected, /* serial port */
};
