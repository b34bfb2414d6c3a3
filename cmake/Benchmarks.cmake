# The statically linked release program, the benchmark program, and the complete playthrough
# under valgrind's memory checker.

# FW_STATIC_PROGRAM links the program with everything inside it (C and C++ libraries, ICU and
# fmt), so starting it costs no dynamic loading; the sanitizers need dynamic linking, so only the
# release build sets it.
option(FW_STATIC_PROGRAM "Link the program statically" OFF)
if(FW_STATIC_PROGRAM)
    find_package(Threads REQUIRED)
    # ICU from its archives, each before what it needs.
    find_library(FW_ICUUC_ARCHIVE libicuuc.a REQUIRED)
    find_library(FW_ICUI18N_ARCHIVE libicui18n.a REQUIRED)
    find_library(FW_ICUDATA_ARCHIVE libicudata.a REQUIRED)
    foreach(component uc i18n)
        string(TOUPPER ${component} upper)
        foreach(property IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_DEBUG)
            set_target_properties(ICU::${component} PROPERTIES
                ${property} ${FW_ICU${upper}_ARCHIVE})
        endforeach()
    endforeach()
    set_target_properties(ICU::uc PROPERTIES
        INTERFACE_LINK_LIBRARIES "${FW_ICUDATA_ARCHIVE};${CMAKE_DL_LIBS};Threads::Threads")
    set_target_properties(ICU::i18n PROPERTIES INTERFACE_LINK_LIBRARIES ICU::uc)
    # fmt ships no archive: its header-only form goes into the engine instead.
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libraries FablewrightEngine ${property})
        list(TRANSFORM libraries REPLACE "^fmt::fmt$" "fmt::fmt-header-only")
        set_target_properties(FablewrightEngine PROPERTIES ${property} "${libraries}")
    endforeach()
    # A static PIE keeps the unwinder's fast table lookup (a plain static executable sorts every
    # frame description at its first exception); packed relocations make its self-relocation
    # at start cheap, and unused sections go.
    target_link_options(WexleyMansion PRIVATE -static-pie -Wl,-z,pack-relative-relocs
                                              -Wl,--gc-sections)
endif()

# bench: built only when asked for (the release preset does), run by hand (see
# docs/performance.md), never by the tests; only it needs Google Benchmark.
option(FW_BENCHMARKS "Build the benchmark program (needs Google Benchmark)" OFF)
if(FW_BENCHMARKS)
    find_package(benchmark REQUIRED)
    file(GLOB FW_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
    add_executable(bench ${FW_BENCH_SOURCES})
    target_link_libraries(bench PRIVATE WexleyMansionGame benchmark::benchmark)
    set_target_properties(bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_compile_definitions(bench PRIVATE
        FW_WALKTHROUGH_FILE="${PROJECT_SOURCE_DIR}/tests/playthrough/walkthrough.txt")
endif()

# The complete playthrough under valgrind, through the program, once straight and once restored
# from a save at start-up. Any memory error or lost block fails the test. Not beside the
# sanitizers, which valgrind cannot run with.
if(BUILD_TESTING AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    find_program(FW_VALGRIND valgrind)
    if(NOT FW_VALGRIND)
        message(WARNING "valgrind not found: the playthrough memory checks are left out")
    else()
        set(FW_MEMCHECK ${FW_VALGRIND} --error-exitcode=99 --leak-check=full
                        --errors-for-leak-kinds=definite,indirect)
        set(FW_MEMCHECK_WALKTHROUGH ${PROJECT_SOURCE_DIR}/tests/playthrough/walkthrough.txt)
        add_test(NAME memcheck.playthrough.program
            COMMAND PlaythroughDriver --timeout 300 ${FW_MEMCHECK_WALKTHROUGH}
                    ${FW_MEMCHECK} $<TARGET_FILE:WexleyMansion>)
        add_test(NAME memcheck.playthrough.programRestoredFromTheCommandLine
            COMMAND PlaythroughDriver --timeout 300 --restart-at medal ${FW_MEMCHECK_WALKTHROUGH}
                    ${FW_MEMCHECK} $<TARGET_FILE:WexleyMansion>)
        set_tests_properties(memcheck.playthrough.program
            memcheck.playthrough.programRestoredFromTheCommandLine
            PROPERTIES TIMEOUT 1800 LABELS memcheck)
    endif()
endif()
