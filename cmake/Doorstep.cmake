# Shared build settings: warnings as errors, a fast linker, ccache when present.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
# Every test program links the whole game; packed, their debug information takes a quarter of the disk.
add_link_options(-Wl,--compress-debug-sections=zlib)

option(DOORSTEP_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(DOORSTEP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every target of ours compiles with these; generated Qt code included.
function(doorstep_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
endfunction()

# doorstep_library(NAME <target> DIR <folder> [LINKS <targets>...])
# A plain C++ library made of every source below DIR, with the repository root as its include root.
function(doorstep_library)
    cmake_parse_arguments(ARG "" "NAME;DIR" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    if(NOT sources)
        add_library(${ARG_NAME} INTERFACE)
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_LINKS})
        return()
    endif()
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
    doorstep_warnings(${ARG_NAME})
endfunction()

# doorstep_test(NAME <target> DIR <folder> LINKS <targets>...)
# A GoogleTest program made of every source below DIR; each test case becomes a CTest test.
function(doorstep_test)
    cmake_parse_arguments(ARG "" "NAME;DIR" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    add_executable(${ARG_NAME} ${sources})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
    doorstep_warnings(${ARG_NAME})
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software")
endfunction()

include(GoogleTest)

# doorstep_qml_layer(NAME <target> URI <module> DIR <folder> [LINKS <targets>...])
# A static library and QML module made of every C++ source below DIR. Classes marked QML_ELEMENT become
# scene types of module URI; scenes import it, and the program imports its plugin.
function(doorstep_qml_layer)
    cmake_parse_arguments(ARG "" "NAME;URI;DIR" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${ARG_DIR} ${ARG_DIR}/*.qml)
    if(NOT sources AND NOT qml_files)
        add_library(${ARG_NAME} INTERFACE)
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_LINKS})
        return()
    endif()
    qt_add_library(${ARG_NAME} STATIC)
    set(qml_args)
    if(qml_files)
        set(qml_args QML_FILES ${qml_files})
    endif()
    qt_add_qml_module(${ARG_NAME}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        SOURCES ${sources}
        ${qml_args}
        NO_PLUGIN_OPTIONAL
    )
    # Generated type registrations include each header by its bare name.
    set(header_dirs)
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        list(APPEND header_dirs ${folder})
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${header_dirs})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS} Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick)
    doorstep_warnings(${ARG_NAME})
    string(REPLACE "." "_" plugin_class ${ARG_URI})
    set_property(GLOBAL APPEND PROPERTY DOORSTEP_QML_LAYERS ${ARG_NAME})
    set_property(GLOBAL APPEND PROPERTY DOORSTEP_QML_PLUGIN_CLASSES ${plugin_class}Plugin)
endfunction()

# doorstep_link_qml(<target>): links every QML module of the project into a program and writes
# `doorstep_qml_plugins.h`, which imports their static plugins. Include it once, in the program's main file.
function(doorstep_link_qml target)
    get_property(layers GLOBAL PROPERTY DOORSTEP_QML_LAYERS)
    get_property(classes GLOBAL PROPERTY DOORSTEP_QML_PLUGIN_CLASSES)
    set(lines "#pragma once\n#include <QtQml/QQmlExtensionPlugin>\n")
    foreach(class IN LISTS classes)
        string(APPEND lines "Q_IMPORT_QML_PLUGIN(${class})\n")
    endforeach()
    set(header_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_qml)
    file(CONFIGURE OUTPUT ${header_dir}/doorstep_qml_plugins.h CONTENT "${lines}")
    target_include_directories(${target} PRIVATE ${header_dir})
    foreach(layer IN LISTS layers)
        target_link_libraries(${target} PRIVATE ${layer} ${layer}plugin)
    endforeach()
endfunction()
