vurl_unit_tests(build
    devkit/toolchain_test.cpp
    project/targets/targets_test.cpp
)
if(NOT WIN32)
    target_link_libraries(unit_build PRIVATE n16_rules)
endif()
