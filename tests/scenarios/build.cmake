add_executable(trouble build/trouble_tool.cpp)
target_link_libraries(trouble PRIVATE vurl_options)
# Not beside the scenarios, where Windows would always find it.
set_target_properties(trouble PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/tools)

add_library(build_support STATIC build/build_support.cpp)
target_link_libraries(build_support PUBLIC driver)
add_dependencies(build_support trouble)

vurl_scenarios(build
    build/errors_test.cpp
    build/make_test.cpp
    build/process_test.cpp
    build/targets_test.cpp
)
target_link_libraries(scenarios_build PRIVATE build_support)

vurl_scenarios(options
    build/utilities_test.cpp
)
target_link_libraries(scenarios_options PRIVATE build_support)
