vurl_unit_tests(analysis
    project/analysis/file_analysis_test.cpp
    project/analysis/sbx_reader_test.cpp
)
if(NOT WIN32)
    target_link_libraries(unit_analysis PRIVATE n16_rules)
endif()
