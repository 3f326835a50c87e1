vurl_scenarios(analysis
    analysis/analysis_test.cpp
)
