vurl_unit_tests(search
    base/read_ahead_test.cpp
    search/directory_walk_test.cpp
    search/pattern_test.cpp
    search/text_search_test.cpp
)
