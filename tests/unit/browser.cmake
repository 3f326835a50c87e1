vurl_unit_tests(browser
    project/browser/association_texts_test.cpp
    project/browser/directory_listing_test.cpp
    project/model/group_names_test.cpp
)
