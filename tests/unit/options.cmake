vurl_unit_tests(options
    build/options/debugger_command_test.cpp
    build/options/option_selection_test.cpp
    build/options/own_options_test.cpp
    build/tools/library_definitions_test.cpp
)
