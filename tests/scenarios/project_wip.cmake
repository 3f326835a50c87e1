vurl_scenarios(project
    project/file_status_test.cpp
    project/lifecycle_test.cpp
)
vurl_scenarios(browser
    browser/project_contents_test.cpp
)
