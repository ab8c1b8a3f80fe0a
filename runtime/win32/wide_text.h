// UTF-8 captions to the UTF-16 text the wide Win32 calls take, and back.
#pragma once

#include <string>
#include <string_view>

namespace rt::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace rt::win32
