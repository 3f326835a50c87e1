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
)

vurl_scenarios(printing
    editor/printer_test.cpp
    editor/printing_test.cpp
)
# The page loop is also tried on a bitmap, outside the library, where every pixel can be seen.
target_sources(scenarios_printing PRIVATE
    ${PROJECT_SOURCE_DIR}/src/editor/page_printer.cpp
    ${PROJECT_SOURCE_DIR}/src/editor/scintilla.cpp
)
# There is one printer, and it writes every job over the same file.
set_tests_properties(
    Printer.PrintsEveryPageWholeAndObeysTheRangeAndTheSelection
    Printer.PrintsNothingWhenCancelledAndTellsOfAPrinterThatTakesNoJobs
    PROPERTIES RESOURCE_LOCK printer)
