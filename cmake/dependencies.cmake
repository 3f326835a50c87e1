# {fmt}, header only. The cross compilers must not see the rest of /usr/include, so its folder
# is linked into one of our own.
find_path(VURL_FMT_DIR fmt/core.h PATHS /usr/include /usr/local/include REQUIRED DOC "The folder that holds fmt/")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/third_party)
file(CREATE_LINK ${VURL_FMT_DIR}/fmt ${PROJECT_BINARY_DIR}/third_party/fmt SYMBOLIC)
add_library(fmt INTERFACE)
target_include_directories(fmt SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/third_party)
target_compile_definitions(fmt INTERFACE FMT_HEADER_ONLY)

# GoogleTest and GoogleMock, compiled from their sources.
set(VURL_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
add_library(googletest STATIC EXCLUDE_FROM_ALL
    ${VURL_GOOGLETEST_DIR}/googletest/src/gtest-all.cc
    ${VURL_GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
foreach(half googletest googlemock)
    target_include_directories(googletest SYSTEM PUBLIC ${VURL_GOOGLETEST_DIR}/${half}/include)
    target_include_directories(googletest PRIVATE ${VURL_GOOGLETEST_DIR}/${half})
endforeach()
target_compile_options(googletest PRIVATE -O0)

# Scintilla and Lexilla. scripts/build fetches them, unless the environment variable of the same
# name points at an unpacked copy.
set(VURL_SCINTILLA_DIR ${PROJECT_SOURCE_DIR}/out/scintilla CACHE PATH "The folder that holds scintilla/ and lexilla/")
if(WIN32)
    if(NOT EXISTS ${VURL_SCINTILLA_DIR}/scintilla/include/Scintilla.h)
        message(FATAL_ERROR "No Scintilla in ${VURL_SCINTILLA_DIR}: run scripts/build, or set VURL_SCINTILLA_DIR.")
    endif()
    add_library(scintilla_headers INTERFACE)
    target_include_directories(scintilla_headers SYSTEM INTERFACE
        ${VURL_SCINTILLA_DIR}/scintilla/include ${VURL_SCINTILLA_DIR}/lexilla/include)
endif()
