# heft_add_fuzzer(<name> SOURCES <files...> [LIBS <libs...>]
#                 [SEED_SOURCES <files...>] [SEED_LIBS <targets...>] [MAX_LEN <bytes>])
#
# A libFuzzer target, built with clang although the project builds with g++,
# and the CTest test fuzz_<name> (label "fuzz") that runs it for
# HEFT_FUZZ_SECONDS (20 by default) and fails on any crash, sanitizer report,
# leak or hang. Fuzz targets live in tests/fuzz/, one call each, for example:
#
#   file(GLOB picture_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/views/picture/*.cpp)
#   heft_add_fuzzer(picture_decoder
#       SOURCES picture_decoder.cpp ${picture_sources}
#       LIBS Qt6::Gui jpeg
#       SEED_SOURCES picture_decoder_seeds.cpp SEED_LIBS views_picture)
#
# SOURCES  the harness (it defines LLVMFuzzerTestOneInput, and may define
#          LLVMFuzzerInitialize) and every source of the code under test. They
#          are compiled by clang with -fsanitize=fuzzer,address,undefined in a
#          build tree of their own (ExternalProject below the build folder), so
#          list sources, not project targets. The top of the source tree is on
#          the include path, as in the project.
# LIBS     libraries from the system, linked as they are: Qt6::<Component>,
#          <Package>::<Target> (found with find_package(<Package>)), or a plain
#          library name such as jpeg.
# SEED_SOURCES, SEED_LIBS
#          a program built with the project's compiler and linked with project
#          targets that writes the seed inputs into the folder given as its
#          first argument; the test runs it first, so the seeds come from code
#          and nothing binary is checked in. The test runs on the offscreen Qt
#          platform.
# MAX_LEN  the largest input the fuzzer makes (16384 bytes by default).
#
# A crashing input is kept as <build>/tests/fuzz/<name>-crash-<hash>; run the
# fuzzer binary (<build>/tests/fuzz/<name>-clang/build/<name>) on that file to
# reproduce it. Without a clang that links libFuzzer (scripts/setup installs
# clang and libclang-rt-14-dev) no fuzzer is built and configuring says so.

if(CMAKE_SCRIPT_MODE_FILE)
    # Run by the test: cmake -DFUZZER=... -DWORK_DIR=... [-DSEEDER=...] -DSECONDS=... -DMAX_LEN=... -P this file
    set(seeds ${WORK_DIR}/seeds)
    set(corpus ${WORK_DIR}/corpus)
    file(REMOVE_RECURSE ${seeds})
    file(MAKE_DIRECTORY ${seeds} ${corpus})
    if(SEEDER)
        execute_process(COMMAND ${SEEDER} ${seeds} RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "The seed program failed (${rc}).")
        endif()
    endif()
    # New inputs go to the corpus, which is kept between runs; the seeds are made fresh each time.
    execute_process(
        COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=10 -rss_limit_mb=2048
                -print_final_stats=1 -artifact_prefix=${ARTIFACT_PREFIX} ${corpus} ${seeds}
        RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "The fuzzer found a fault (exit ${rc}); the input is kept as ${ARTIFACT_PREFIX}*.")
    endif()
    return()
endif()

include_guard(GLOBAL)
include(ExternalProject)

option(HEFT_BUILD_FUZZERS "Build the libFuzzer targets and their tests (needs clang and libFuzzer)" ON)
set(HEFT_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test runs, in seconds")
set(HEFT_FUZZ_JOBS 2 CACHE STRING "Parallel jobs of each fuzzer's clang build")

# Finds a clang++ that builds and links a libFuzzer program; an empty result when there is none.
function(_heft_fuzz_compiler out)
    if(HEFT_FUZZ_CXX_WORKS)
        set(${out} ${HEFT_FUZZ_CXX} PARENT_SCOPE)
        return()
    endif()
    set(${out} "" PARENT_SCOPE)
    find_program(HEFT_FUZZ_CXX NAMES clang++ clang++-16 clang++-15 clang++-14 DOC "clang for the fuzzers")
    if(NOT HEFT_FUZZ_CXX)
        return()
    endif()
    set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/heft-fuzz-check)
    file(WRITE ${dir}/check.cpp
        "#include <cstddef>\n#include <cstdint>\n"
        "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
    execute_process(
        COMMAND ${HEFT_FUZZ_CXX} -fsanitize=fuzzer,address,undefined ${dir}/check.cpp -o ${dir}/check
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0)
        # Only success is remembered, so installing clang later is noticed at the next configure.
        set(HEFT_FUZZ_CXX_WORKS ON CACHE INTERNAL "")
        set(${out} ${HEFT_FUZZ_CXX} PARENT_SCOPE)
    endif()
endfunction()

function(heft_add_fuzzer name)
    cmake_parse_arguments(F "" "MAX_LEN" "SOURCES;LIBS;SEED_SOURCES;SEED_LIBS" ${ARGN})
    if(NOT HEFT_BUILD_FUZZERS)
        return()
    endif()
    _heft_fuzz_compiler(cxx)
    if(NOT cxx)
        message(STATUS "Fuzzer ${name} not built: no clang++ that links libFuzzer (scripts/setup installs one)")
        return()
    endif()
    if(NOT F_MAX_LEN)
        set(F_MAX_LEN 16384)
    endif()

    # The clang build is a small project of its own, written here from the arguments.
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}-clang)
    set(sources "")
    foreach(source ${F_SOURCES})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        string(APPEND sources "    \"${source}\"\n")
    endforeach()
    set(packages "")
    set(qt_components "")
    foreach(lib ${F_LIBS})
        if(lib MATCHES "^Qt6::(.+)$")
            list(APPEND qt_components ${CMAKE_MATCH_1})
        elseif(lib MATCHES "^(.+)::")
            string(APPEND packages "find_package(${CMAKE_MATCH_1} REQUIRED)\n")
        endif()
    endforeach()
    if(qt_components)
        list(REMOVE_DUPLICATES qt_components)
        list(JOIN qt_components " " qt_components)
        string(APPEND packages "find_package(Qt6 REQUIRED COMPONENTS ${qt_components})\nset(CMAKE_AUTOMOC ON)\n")
    endif()
    list(JOIN F_LIBS " " libs)
    set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    list(JOIN flags " " flags)
    file(CONFIGURE OUTPUT ${dir}/src/CMakeLists.txt @ONLY CONTENT [[
# Written by heft_add_fuzzer(): the clang build of one fuzzer.
cmake_minimum_required(VERSION 3.25)
project(@name@ LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
@packages@
add_executable(@name@
@sources@)
target_include_directories(@name@ PRIVATE "@CMAKE_SOURCE_DIR@")
target_compile_options(@name@ PRIVATE -Wall -Wextra -Wno-unused-parameter @flags@)
target_link_options(@name@ PRIVATE @flags@)
target_link_libraries(@name@ PRIVATE @libs@)
]])

    set(fuzzer ${dir}/build/${name})
    ExternalProject_Add(${name}_clang
        SOURCE_DIR ${dir}/src
        BINARY_DIR ${dir}/build
        PREFIX ${dir}
        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${cxx} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQt6_DIR=${Qt6_DIR}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel ${HEFT_FUZZ_JOBS}
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${fuzzer})

    set(seeder "")
    if(F_SEED_SOURCES)
        add_executable(${name}_seeds ${F_SEED_SOURCES})
        target_link_libraries(${name}_seeds PRIVATE ${F_SEED_LIBS})
        set(seeder -DSEEDER=$<TARGET_FILE:${name}_seeds>)
    endif()

    add_test(NAME fuzz_${name}
        COMMAND ${CMAKE_COMMAND} -DFUZZER=${fuzzer} ${seeder} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}-run
                -DSECONDS=${HEFT_FUZZ_SECONDS} -DMAX_LEN=${F_MAX_LEN}
                -DARTIFACT_PREFIX=${CMAKE_CURRENT_BINARY_DIR}/${name}- -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    math(EXPR timeout "${HEFT_FUZZ_SECONDS} + 300")
    set_tests_properties(fuzz_${name} PROPERTIES
        LABELS fuzz
        TIMEOUT ${timeout}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
