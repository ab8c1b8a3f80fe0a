// A test tool: tells the game's window that its DPI changed, as Windows does when the
// window moves to a monitor of another DPI, with the rectangle the system suggests.
//
//   send_dpi_change DPI LEFT TOP WIDTH HEIGHT
//
// WM_DPICHANGED carries the rectangle by its address, and the system copies nothing of
// it into the window's process (Wine hands over a zeroed rectangle), so the rectangle
// is written into the game's memory first. Returns once the window has handled it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: send_dpi_change DPI LEFT TOP WIDTH HEIGHT\n");
        return 2;
    }
    const int dpi = std::atoi(argv[1]);
    const int left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    const RECT suggested{left, top, left + std::atoi(argv[4]), top + std::atoi(argv[5])};

    HWND window = FindWindowW(nullptr, L"Kelvoru");
    if (!window) {
        std::fprintf(stderr, "no window titled Kelvoru\n");
        return 1;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) {
        std::fprintf(stderr, "cannot open the game's process (error %lu)\n", GetLastError());
        return 1;
    }
    void* there = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                 PAGE_READWRITE);
    SIZE_T written = 0;
    if (!there || !WriteProcessMemory(process, there, &suggested, sizeof suggested, &written) ||
        written != sizeof suggested) {
        std::fprintf(stderr, "cannot write the rectangle into the game (error %lu)\n",
                     GetLastError());
        return 1;
    }
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(there));
    VirtualFreeEx(process, there, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}
