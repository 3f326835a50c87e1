vurl_scenarios(plugins
    plugins/external_command_test.cpp
    plugins/misra_test.cpp
)
