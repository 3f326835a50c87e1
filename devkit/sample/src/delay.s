; void delay_ms(unsigned int milliseconds)
; The argument arrives in r0.

        include "inc\timing.inc"

        xdef    _delay_ms

        section .text
_delay_ms:
        tst     r0
        beq     done
outer:
        ldi     r1, (CLOCK_KHZ / LOOP_CYCLES)
inner:
        dec     r1
        bne     inner
        dec     r0
        bne     outer
done:
        ret

        end
