/* Registers of the invented N16 family. */
#ifndef __N16_H
#define __N16_H

#define REGISTER(address) (*(volatile unsigned int *)(address))

#define PORT_A_DATA      REGISTER(0x7f00)
#define PORT_A_DIRECTION REGISTER(0x7f02)
#define PORT_B_DATA      REGISTER(0x7f04)
#define PORT_B_DIRECTION REGISTER(0x7f06)

#define ADC_CONTROL      REGISTER(0x7f10)
#define ADC_RESULT       REGISTER(0x7f12)
#define ADC_START        0x0100
#define ADC_DONE         0x8000

#define UART_DIVISOR     REGISTER(0x7f20)
#define UART_STATUS      REGISTER(0x7f22)
#define UART_DATA        REGISTER(0x7f24)
#define UART_READY       0x0001

#endif
