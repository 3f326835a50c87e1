vurl_scenarios(browser
    browser/project_contents_test.cpp
    browser/tree_test.cpp
)
