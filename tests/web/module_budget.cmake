# Fails when the game's module is larger than its budget: every byte of it is fetched
# before the first drawing, over a phone's link too.
# The size the site serves it at, compressed, is shown beside.
#   cmake -DMODULE=kelvoru.wasm -DBUDGET=BYTES [-DSERVED=kelvoru.wasm.gz] -P module_budget.cmake
file(SIZE "${MODULE}" size)
if(size GREATER BUDGET)
  message(FATAL_ERROR "${MODULE} is ${size} bytes, over its budget of ${BUDGET}: see which "
    "functions and data grew in the linker's map (-Wl,--Map=FILE)")
endif()
message(STATUS "${MODULE}: ${size} bytes of ${BUDGET}")
if(SERVED)
  file(SIZE "${SERVED}" served)
  math(EXPR percent "${served} * 100 / ${size}")
  message(STATUS "${SERVED}: ${served} bytes (${percent} % of the module)")
endif()
