# The stack protector's guard of the Windows programs: runtime/win32/stack_guard.cpp,
# an object of every executable, so that libssp, whose guard is seeded through
# CryptoAPI, is never linked.
add_library(kelvoru_stack_guard OBJECT ${PROJECT_SOURCE_DIR}/runtime/win32/stack_guard.cpp)
target_include_directories(kelvoru_stack_guard PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(kelvoru_stack_guard PRIVATE -fno-stack-protector)
# RtlGenRandom is advapi32's SystemFunction036.
target_link_libraries(kelvoru_stack_guard INTERFACE advapi32)

# kelvoru_link_stack_guard_into_every_program(): called once every folder is added.
function(kelvoru_link_stack_guard_into_every_program)
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL EXECUTABLE)
        target_link_libraries(${target} PRIVATE kelvoru_stack_guard)
      endif()
    endforeach()
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
  endwhile()
endfunction()
