# Whether the English .ts is current: lupdate, run with the build's options
# on a scratch copy, must leave it exactly as it is. A text added, changed or
# taken out of the code without `cmake --build --preset default --target
# update_translations` shows here as the difference lupdate would make.
#
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES=<list file> -DOPTIONS=<comma-separated>
#         -DSCRATCH=<folder> -P ts_current.cmake
string(REPLACE "," ";" options "${OPTIONS}")
get_filename_component(name "${TS_FILE}" NAME)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(copy "${SCRATCH}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${options} "@${SOURCES}" -ts "${copy}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${said}")
endif()
file(READ "${TS_FILE}" kept)
file(READ "${copy}" updated)
if(NOT kept STREQUAL updated)
    execute_process(COMMAND diff -u "${TS_FILE}" "${copy}" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${name} is not current with the sources. Run\n"
                        "  cmake --build --preset default --target update_translations\n"
                        "and translate what it marks unfinished. lupdate would change:\n${difference}")
endif()
message(STATUS "${name} is current")
