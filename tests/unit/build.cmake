vurl_unit_tests(build
    build/diagnostics_test.cpp
    build/link_commands_test.cpp
    build/runner/toolchain_answers_test.cpp
    build/source_commands_test.cpp
)

vurl_unit_tests(options
    build/utility_commands_test.cpp
)
