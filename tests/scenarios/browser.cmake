vurl_scenarios(browser
    browser/associations_test.cpp
    browser/list_dialogs_test.cpp
    browser/project_contents_test.cpp
    browser/properties_test.cpp
    browser/tree_test.cpp
)
