# Fails when ARCHITECTURE.md names a folder or file of the tree that is not there, or
# leaves a folder under tests/ out of its section "## The tests".
#   cmake -DSOURCE_DIR=... -P architecture_map_is_true.cmake
# NAME stands for a host's name, and a path with * for several files: neither is checked.
# ALSO_NAMED (paths added to the page) and LEFT_OUT (a path taken out of it) let the
# check's own tests show that it fails.
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE_DIR}/ARCHITECTURE.md page)
string(APPEND page " ${ALSO_NAMED}")
if(LEFT_OUT)
  string(REPLACE "${LEFT_OUT}" "" page "${page}")
endif()

# The paths the page names: words beginning with one of the tree's top-level folders.
set(tops app assets bench cmake debian docs packaging rules runtime scripts tests tools window)
list(JOIN tops "|" topsPattern)
string(REGEX MATCHALL "[A-Za-z0-9_./*-]+" words "${page}")
set(named "")
set(bad "")
foreach(word IN LISTS words)
  if(NOT word MATCHES "^(${topsPattern})/")
    continue()
  endif()
  string(REGEX REPLACE "[.,:;]+$" "" path "${word}")
  string(REGEX REPLACE "/$" "" path "${path}")
  list(APPEND named "${path}")
  if(path MATCHES "NAME|\\*")
    continue()
  endif()
  if(NOT EXISTS ${SOURCE_DIR}/${path})
    string(APPEND bad "\n  ${path}: named, and not in the tree")
  endif()
endforeach()

# The test folders the section "## The tests" lists.
string(FIND "${page}" "\n## The tests\n" from)
if(from EQUAL -1)
  message(FATAL_ERROR "ARCHITECTURE.md has no section \"## The tests\"")
endif()
string(SUBSTRING "${page}" ${from} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " to)
string(SUBSTRING "${section}" 0 ${to} section)
string(REGEX MATCHALL "tests/[A-Za-z0-9_]+" listed "${section}")

file(GLOB children LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/tests ${SOURCE_DIR}/tests/*)
set(folders 0)
foreach(child IN LISTS children)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/tests/${child} OR child MATCHES "^[._]")
    continue()
  endif()
  math(EXPR folders "${folders} + 1")
  if(NOT "tests/${child}" IN_LIST listed)
    string(APPEND bad "\n  tests/${child}: a test folder the page does not list")
  endif()
endforeach()

if(bad)
  message(FATAL_ERROR "ARCHITECTURE.md does not match the tree:${bad}")
endif()
list(REMOVE_DUPLICATES named)
list(LENGTH named count)
message(STATUS "${count} paths named, all there; all ${folders} test folders listed")
