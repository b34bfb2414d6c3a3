# The fuzz targets: libFuzzer programs that feed generated input to the readers of outside input,
# and one bounded fuzzing run of each as a test. With FW_FUZZ on, only the libraries and the fuzz
# targets are built, all instrumented for coverage and under AddressSanitizer and
# UndefinedBehaviorSanitizer; it needs clang.
option(FW_FUZZ "Build the libraries and the fuzz targets only, for fuzzing with clang" OFF)
if(NOT FW_FUZZ)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FW_FUZZ needs clang (libFuzzer); configure with CMAKE_CXX_COMPILER=clang++")
endif()

# Seconds of one test's fuzzing run, and the longest one input may take.
set(FW_FUZZ_SECONDS 60 CACHE STRING "How long the test of a fuzz target fuzzes, in seconds")
set(FW_FUZZ_INPUT_TIMEOUT 1 CACHE STRING "Seconds one input may take before it counts as a hang")

set(FW_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
foreach(library FablewrightEngine WexleyMansionGame)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${FW_FUZZ_SANITIZERS})
endforeach()
# The program and the benchmarks are not needed to fuzz.
foreach(unneeded WexleyMansion bench)
    if(TARGET ${unneeded})
        set_target_properties(${unneeded} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
endforeach()

enable_testing()
set(FW_FUZZ_TARGETS GameInput Markup DialogScript SaveFile)
foreach(name IN LISTS FW_FUZZ_TARGETS)
    add_executable(Fuzz${name} fuzz/${name}Fuzzer.cpp)
    if(name MATCHES "^(Markup|DialogScript)$")
        target_link_libraries(Fuzz${name} PRIVATE FablewrightEngine)
    else()
        target_link_libraries(Fuzz${name} PRIVATE WexleyMansionGame)
    endif()
    target_compile_options(Fuzz${name} PRIVATE -fsanitize=fuzzer ${FW_FUZZ_SANITIZERS})
    target_link_options(Fuzz${name} PRIVATE -fsanitize=fuzzer ${FW_FUZZ_SANITIZERS})
    set_target_properties(Fuzz${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    # The run works on a copy of the seed corpus, so the repository is never written to.
    add_test(NAME fuzz.${name}
        COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:Fuzz${name}>
                -DCORPUS=${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}
                -DDICTIONARY=${PROJECT_SOURCE_DIR}/fuzz/${name}.dict
                -DWORKDIR=${CMAKE_BINARY_DIR}/fuzz-work/${name}
                -DSECONDS=${FW_FUZZ_SECONDS} -DINPUT_TIMEOUT=${FW_FUZZ_INPUT_TIMEOUT}
                -P ${PROJECT_SOURCE_DIR}/fuzz/RunFuzzer.cmake)
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 600)
endforeach()
