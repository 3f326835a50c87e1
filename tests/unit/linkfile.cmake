vurl_unit_tests(linkfile
    build/linkfile/link_lines_test.cpp
)
