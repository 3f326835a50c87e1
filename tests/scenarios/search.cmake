vurl_scenarios(search
    search/searches_test.cpp
)
