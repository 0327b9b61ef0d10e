# Makes the Debian package from a build and checks it as a packager would: the files it
# holds against the list we mean to ship, then lintian, which must find nothing to mend.
#   cmake -DBUILD_DIR=<build> -DEXPECTED=<file list> -DWORK_DIR=<scratch> -P CheckDebianPackage.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB package ${WORK_DIR}/quindora_*.deb)
if(NOT status EQUAL 0 OR NOT package)
    message(FATAL_ERROR "cpack made no package:\n${output}")
endif()

execute_process(COMMAND dpkg-deb -c ${package} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" entries "${listing}")
set(files)
foreach(entry IN LISTS entries)
    string(STRIP "${entry}" entry)
    string(SUBSTRING "${entry}" 1 -1 entry)
    list(APPEND files "${entry}")
endforeach()
list(SORT files)
file(STRINGS ${EXPECTED} expected)
list(SORT expected)
if(NOT files STREQUAL expected)
    string(REPLACE ";" "\n  " files "${files}")
    message(FATAL_ERROR "the package holds other files than ${EXPECTED}:\n  ${files}")
endif()

execute_process(COMMAND lintian --fail-on error,warning ${package}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian:\n${output}")
endif()
message(STATUS "${package}: the files as listed, lintian finds nothing\n${output}")
