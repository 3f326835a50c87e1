vurl_unit_tests(browser
    project/browser/directory_listing_test.cpp
    project/model/group_names_test.cpp
)
