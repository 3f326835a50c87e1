vurl_scenarios(options
    options/debuggers_test.cpp
    options/project_dialogs_test.cpp
    options/sheets_test.cpp
    options/utility_dialogs_test.cpp
)
