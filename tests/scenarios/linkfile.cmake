vurl_scenarios(linkfile
    linkfile/link_file_test.cpp
)
