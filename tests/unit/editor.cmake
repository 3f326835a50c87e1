vurl_unit_tests(editor
    editor/file_type_test.cpp
    editor/source_text_test.cpp
    editor/word_tables_test.cpp
    frame/web_address_test.cpp
)

vurl_unit_tests(plugins
    frame/key_table_test.cpp
)
