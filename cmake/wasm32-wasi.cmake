# Building the game for a web page: WebAssembly with Debian's clang, wasi-libc and
# libc++ for wasm32 (packages clang-14, lld-14, wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32), archived with llvm-14's and
# optimised with binaryen's wasm-opt.
#   cmake -S . -B build-web --toolchain cmake/wasm32-wasi.cmake
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(KELVORU_WEB ON)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian puts the wasm32 headers and libraries under /usr (include/wasm32-wasi,
# lib/wasm32-wasi).
set(CMAKE_SYSROOT /usr)
# The compiler checks build a static library: a test program would need an entry point.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# WebAssembly here has no exceptions; the smallest code for a page.
set(CMAKE_C_FLAGS_INIT "-fno-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_C_FLAGS_MINSIZEREL_INIT "-Oz")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz")

# LLVM's archiver and index: GNU ar cannot index WebAssembly objects. Named in the
# archive rules themselves, which are read again at every configure, so that a build
# folder first configured before llvm-14 was installed (whose record of the compiler
# keeps GNU ar) takes them on the next run.
find_program(KELVORU_LLVM_AR llvm-ar-14)
find_program(KELVORU_LLVM_RANLIB llvm-ranlib-14)
if(NOT KELVORU_LLVM_AR OR NOT KELVORU_LLVM_RANLIB)
  message(FATAL_ERROR "The web build archives with llvm-ar-14 and llvm-ranlib-14 (Debian: llvm-14), "
    "which are not installed; bash scripts/build_site.sh installs them.")
endif()
# Binaryen's optimiser (Debian: binaryen), for the module after its link.
find_program(KELVORU_WASM_OPT wasm-opt)
if(NOT KELVORU_WASM_OPT)
  message(FATAL_ERROR "The web build optimises its module with wasm-opt (Debian: binaryen), "
    "which is not installed; bash scripts/build_site.sh installs it.")
endif()
set(CMAKE_AR ${KELVORU_LLVM_AR} CACHE FILEPATH "LLVM's archiver, for WebAssembly objects" FORCE)
set(CMAKE_RANLIB ${KELVORU_LLVM_RANLIB} CACHE FILEPATH "LLVM's archive indexer" FORCE)
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "${KELVORU_LLVM_AR} qc <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "${KELVORU_LLVM_AR} q <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_FINISH "${KELVORU_LLVM_RANLIB} <TARGET>")
endforeach()
