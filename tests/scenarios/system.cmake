add_executable(saver system/saver.cpp)
target_link_libraries(saver PRIVATE vurl_win)
set_target_properties(saver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/tools)

vurl_scenarios(system
    system/faults_test.cpp
    system/leaks_test.cpp
    system/main_road_test.cpp
)
target_link_libraries(scenarios_system PRIVATE build_support)
add_dependencies(scenarios_system saver)

# The longest of all, so it starts first.
set_tests_properties(Leaks.OpeningAndClosingAProjectWithEditorsLeavesNothingBehind PROPERTIES TIMEOUT 900 COST 1000)
