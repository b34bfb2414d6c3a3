# Runs the program in an empty working directory with INPUT on stdin and compares
# what it prints with EXPECTED, byte for byte. An optional <name>.args beside the
# input holds the command-line arguments, one a line; an optional <name>.sav is put
# into the working directory first, for a transcript that starts from a saved game.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
get_filename_component(dir ${INPUT} DIRECTORY)
get_filename_component(name ${INPUT} NAME_WE)
if(EXISTS ${dir}/${name}.sav)
    file(COPY ${dir}/${name}.sav DESTINATION ${WORKDIR})
endif()
set(args "")
if(EXISTS ${dir}/${name}.args)
    file(STRINGS ${dir}/${name}.args args)
endif()
execute_process(COMMAND ${PROGRAM} ${args}
    WORKING_DIRECTORY ${WORKDIR}
    INPUT_FILE ${INPUT}
    OUTPUT_VARIABLE actual
    RESULT_VARIABLE status
    TIMEOUT 60)
# The play time in the score report depends on how fast the machine runs the program, so
# its figures are dropped before comparing: a transcript expects "You have been playing for."
string(REGEX REPLACE "You have been playing for( [0-9]+ (days|hours|minutes|seconds))+\\."
    "You have been playing for." actual "${actual}")
file(WRITE ${WORKDIR}/actual.out "${actual}")
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${status}")
endif()
if(NOT actual STREQUAL expected)
    execute_process(COMMAND diff -u ${EXPECTED} ${WORKDIR}/actual.out)
    message(FATAL_ERROR "${name}: output differs from ${EXPECTED}")
endif()
