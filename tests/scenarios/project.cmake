vurl_scenarios(project
    project/pane_test.cpp
)
