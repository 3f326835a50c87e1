vurl_unit_tests(search
    search/directory_walk_test.cpp
    search/pattern_test.cpp
    search/text_search_test.cpp
)
