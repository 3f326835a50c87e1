vurl_scenarios(search
    search/directories_test.cpp
    search/searches_test.cpp
)
