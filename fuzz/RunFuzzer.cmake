# Runs one fuzz target for a bounded time on a scratch copy of its seed corpus; any crash,
# sanitizer report, leak or hang fails, and the input that caused it is kept in the scratch dir.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/corpus)
file(GLOB seeds ${CORPUS}/*)
if(seeds)
    file(COPY ${seeds} DESTINATION ${WORKDIR}/corpus)
endif()
# A target's words, when it has a list of them, make the fuzzer's changes more often meaningful.
set(dictionary)
if(EXISTS ${DICTIONARY})
    set(dictionary -dict=${DICTIONARY})
endif()
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=${INPUT_TIMEOUT} -print_final_stats=1
            ${dictionary} -artifact_prefix=${WORKDIR}/ ${WORKDIR}/corpus
    WORKING_DIRECTORY ${WORKDIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB findings ${WORKDIR}/crash-* ${WORKDIR}/leak-* ${WORKDIR}/timeout-* ${WORKDIR}/oom-*)
    message(FATAL_ERROR "The fuzz target failed (${result}); the input is in: ${findings}")
endif()
