# The complete game played from tests/playthrough/walkthrough.txt: in the game test binary, and
# through the real program by a driver that feeds it over pipes.
if(BUILD_TESTING)
    set(FW_WALKTHROUGH ${PROJECT_SOURCE_DIR}/tests/playthrough/walkthrough.txt)
    target_compile_definitions(WexleyMansionGameTests PRIVATE FW_WALKTHROUGH_FILE="${FW_WALKTHROUGH}")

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
