vurl_scenarios(system
    system/faults_test.cpp
    system/leaks_test.cpp
    system/main_road_test.cpp
)
target_link_libraries(scenarios_system PRIVATE build_support)

# The longest of all, so it starts first.
set_tests_properties(Leaks.OpeningAndClosingAProjectWithEditorsLeavesNothingBehind PROPERTIES TIMEOUT 900 COST 1000)
