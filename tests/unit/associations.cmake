vurl_unit_tests(browser
    project/browser/association_texts_test.cpp
)
