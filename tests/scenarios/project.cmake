vurl_scenarios(project
    project/file_status_test.cpp
    project/lifecycle_test.cpp
    project/pane_test.cpp
)
