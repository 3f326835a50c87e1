vurl_scenarios(browser
    browser/tree_test.cpp
)
