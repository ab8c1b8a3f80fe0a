# Fails when a test of the build in BUILD_DIR has a name longer than MAX_LENGTH, or one
# that shows a parameter as its raw bytes ("12-byte object <...>"): such names carry
# addresses, differ from build to build and widen every line of ctest's report.
#   cmake -DCTEST=... -DBUILD_DIR=... -DMAX_LENGTH=... -P test_names_are_readable.cmake
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests")
endif()
string(JSON count LENGTH "${listing}" tests)
set(bad "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${listing}" tests ${i} name)
  string(LENGTH "${name}" length)
  if(length GREATER MAX_LENGTH OR name MATCHES "-byte object <")
    string(APPEND bad "\n  ${length}: ${name}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "test names longer than ${MAX_LENGTH} characters or with raw bytes:${bad}")
endif()
message(STATUS "${count} test names, none longer than ${MAX_LENGTH} characters or with raw bytes")
