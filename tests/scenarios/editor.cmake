vurl_scenarios(editor
    editor/editing_test.cpp
    editor/files_test.cpp
    editor/tabs_test.cpp
)

vurl_scenarios(browser
    editor/tab_width_test.cpp
)

vurl_scenarios(plugins
    editor/key_bindings_test.cpp
    editor/printing_test.cpp
)
# With no printer to count on, the page loop is tried on a bitmap, outside the library.
target_sources(scenarios_plugins PRIVATE
    ${PROJECT_SOURCE_DIR}/src/editor/page_printer.cpp
    ${PROJECT_SOURCE_DIR}/src/editor/scintilla.cpp
)
