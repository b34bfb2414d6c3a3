# The complete game played from tests/playthrough/walkthrough.txt: in the game test binary, and
# through the real program by a driver that feeds it over pipes.
if(BUILD_TESTING)
    set(FW_WALKTHROUGH ${PROJECT_SOURCE_DIR}/tests/playthrough/walkthrough.txt)
    target_compile_definitions(WexleyMansionGameTests PRIVATE FW_WALKTHROUGH_FILE="${FW_WALKTHROUGH}")
    # The tour plays the game again, looking at everything, and its output must equal the
    # approved transcript; a differing run leaves its output in the build tree.
    target_compile_definitions(WexleyMansionGameTests PRIVATE
        FW_TOUR_FILE="${PROJECT_SOURCE_DIR}/tests/playthrough/tour.txt"
        FW_TOUR_APPROVED_FILE="${PROJECT_SOURCE_DIR}/tests/playthrough/tour.approved.txt"
        FW_TOUR_ACTUAL_FILE="${CMAKE_BINARY_DIR}/tests/tour.actual.txt")

    add_executable(PlaythroughDriver ${PROJECT_SOURCE_DIR}/tests/playthrough/PlaythroughDriver.cpp)
    target_include_directories(PlaythroughDriver PRIVATE ${PROJECT_SOURCE_DIR})

    add_test(NAME playthrough.program
        COMMAND PlaythroughDriver ${FW_WALKTHROUGH} $<TARGET_FILE:WexleyMansion>)
    # Saved mid-way, ended, and finished by a new program started with the save's name.
    add_test(NAME playthrough.programRestoredFromTheCommandLine
        COMMAND PlaythroughDriver --restart-at medal ${FW_WALKTHROUGH} $<TARGET_FILE:WexleyMansion>)
    set_tests_properties(playthrough.program playthrough.programRestoredFromTheCommandLine
        PROPERTIES TIMEOUT 300)
endif()
