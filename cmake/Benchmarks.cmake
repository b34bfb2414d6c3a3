# The benchmark program and the statically linked release program.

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
    target_link_options(WexleyMansion PRIVATE -static-pie)
endif()

# bench: built with everything else, run by hand (see docs/performance.md), never by the tests.
find_package(benchmark REQUIRED)
file(GLOB FW_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
add_executable(bench ${FW_BENCH_SOURCES})
target_link_libraries(bench PRIVATE WexleyMansionGame benchmark::benchmark)
set_target_properties(bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_compile_definitions(bench PRIVATE
    FW_WALKTHROUGH_FILE="${PROJECT_SOURCE_DIR}/tests/playthrough/walkthrough.txt")
