# Fails when a test of the build in BUILD_DIR has a name longer than MAX_LENGTH, or one
# that shows a parameter as its raw bytes ("12-byte object <...>"): such names carry
# addresses, differ from build to build and widen every line of ctest's report.
#   cmake -DCTEST=... -DBUILD_DIR=... -DMAX_LENGTH=... -P test_names_are_readable.cmake
include(${CMAKE_CURRENT_LIST_DIR}/test_listing.cmake)
set(bad "")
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
