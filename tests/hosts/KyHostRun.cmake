# Runs one host program and checks its exit code and, when asked, its
# output and its log file.
#   PROGRAM      the executable
#   ARGUMENTS    its arguments, separated by blanks
#   EXIT_CODE    the exit code expected
#   OUTPUT_REGEX optional: must match standard output and error together
#   LOG_FILE     optional: removed before the run, then must match LOG_REGEX
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
if(LOG_FILE)
    file(REMOVE "${LOG_FILE}")
endif()

execute_process(
    COMMAND "${PROGRAM}" ${arguments}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 60)
message("${output}")

if(NOT "${result}" STREQUAL "${EXIT_CODE}")
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}: exit code '${result}', expected ${EXIT_CODE}")
endif()
if(OUTPUT_REGEX AND NOT output MATCHES "${OUTPUT_REGEX}")
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}: output does not match '${OUTPUT_REGEX}'")
endif()
if(LOG_FILE)
    if(NOT EXISTS "${LOG_FILE}")
        message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}: no log file ${LOG_FILE}")
    endif()
    file(READ "${LOG_FILE}" log)
    if(NOT log MATCHES "${LOG_REGEX}")
        message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}: log does not match '${LOG_REGEX}':\n${log}")
    endif()
endif()
