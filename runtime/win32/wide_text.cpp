// UTF-8 and UTF-16 conversions for the wide Win32 calls.
#include "runtime/win32/wide_text.h"

#include <windows.h>

namespace rt::win32 {

std::wstring widen(std::string_view utf8) {
    // Both conversion calls fail on a length of zero, so empty text never reaches them.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // With no buffer this only counts. The explicit length keeps a terminator out: the two bytes
    // of "é" give 1.
    const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), count);
    return out;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    // Counts bytes, not characters: a surrogate pair, two units, gives 4.
    const int count =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), count, nullptr, nullptr);
    return out;
}

}  // namespace rt::win32
