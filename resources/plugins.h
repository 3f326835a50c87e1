// The controls of the external command's dialog.
#pragma once

#define IDC_EXTTOOL_PARSE_ERRORS 102
#define IDC_EXTTOOL_PARSER 104
#define IDC_EXTTOOL_COMMAND 356
#define IDC_EXTTOOL_COMMAND_LABEL 427
