// A function of a system DLL the program does not import, looked up at its first use:
// what only some runs need (GDI+, the shell, COM) is then loaded only by those runs.
#pragma once

#include <windows.h>

namespace rt::win32 {

// The function `name` of the DLL `dll` in the system folder (never one beside the
// program), or null. The DLL stays loaded for the rest of the process.
template <class Function>
Function systemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace rt::win32
