# Reads the tests of the build in BUILD_DIR as ctest lists them: sets `listing` (ctest's
# JSON) and `last`, the index of the last test. Included by the checks of the test list.
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests")
endif()
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
