vurl_scenarios(system
    system/faults_test.cpp
    system/leaks_test.cpp
    system/main_road_test.cpp
)
target_link_libraries(scenarios_system PRIVATE build_support)
