vurl_unit_tests(browser
    project/model/group_names_test.cpp
)
