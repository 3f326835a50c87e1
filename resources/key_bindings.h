/*
 * Control ids for choosing a key and its command, with F1 to F12 at 110 to 121.
 */
#pragma once

#define IDC_KEYS_OK 100
#define IDC_KEYS_CANCEL 101
#define IDC_KEYS_F1 110  // up to F12
#define IDC_KEYS_CTRL 200
#define IDC_KEYS_SHIFT 300
#define IDC_KEYS_GROUP 400
#define IDC_KEYS_KEY 401
#define IDC_KEYS_COMMAND 402
#define IDC_KEYS_CLEAR 406
