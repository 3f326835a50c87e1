vurl_unit_tests(project
    project/browser/item_states_test.cpp
    project/model/includes_test.cpp
    project/model/project_file_test.cpp
    project/model/staleness_test.cpp
)
