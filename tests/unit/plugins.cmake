vurl_unit_tests(plugins
    build/plugins/project_image_test.cpp
)
