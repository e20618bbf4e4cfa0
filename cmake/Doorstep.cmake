# Shared build settings: warnings as errors, a fast linker, ccache when present.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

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
