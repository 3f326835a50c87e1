# The few functions that the folders' own lists use.

# Programs and libraries are built straight into a complete installation.
set(VURL_INSTALL_DIR ${PROJECT_BINARY_DIR}/install)

# What all of our own code is compiled with.
add_library(vurl_options INTERFACE)
target_compile_options(vurl_options INTERFACE
    "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wshadow;-Wno-missing-field-initializers;-Werror>")
target_include_directories(vurl_options INTERFACE ${PROJECT_SOURCE_DIR}/include)
if(WIN32)
    target_compile_definitions(vurl_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
endif()

# Adds window-free sources to the library; they are also built natively.
function(vurl_rules)
    target_sources(vurl_rules PRIVATE ${ARGN})
endfunction()

# Adds sources that need Windows to the library.
function(vurl_windows)
    if(WIN32)
        target_sources(vurldll PRIVATE ${ARGN})
    endif()
endfunction()

# Builds a program or library into the installation, or into a folder of it.
function(vurl_install target)
    set_target_properties(${target} PROPERTIES PREFIX ""
        RUNTIME_OUTPUT_DIRECTORY ${VURL_INSTALL_DIR}/${ARGN}
        LIBRARY_OUTPUT_DIRECTORY ${VURL_INSTALL_DIR}/${ARGN})
    target_link_libraries(${target} PRIVATE vurl_options)
    add_dependencies(installation ${target})
endfunction()

# Copies everything below a folder into the installation, or into a folder of it.
function(vurl_install_folder folder)
    set(from ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE names RELATIVE ${from} CONFIGURE_DEPENDS ${from}/*)
    set(copies)
    foreach(name IN LISTS names)
        cmake_path(APPEND VURL_INSTALL_DIR ${ARGN} ${name} OUTPUT_VARIABLE copy)
        add_custom_command(OUTPUT ${copy} DEPENDS ${from}/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${from}/${name} ${copy})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(copy_${folder} DEPENDS ${copies})
    add_dependencies(installation copy_${folder})
endfunction()

add_custom_target(installation ALL)
