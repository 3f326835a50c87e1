vurl_scenarios(frame
    frame/files_test.cpp
    frame/frame_test.cpp
    frame/start_up_test.cpp
)
