// Whether an X display answers at all: a server that takes the connection but sends
// nothing back (stopped, or frozen at the far end of a forwarded display) holds Xlib's
// connect for ever, and nothing said why.
#pragma once

#include <chrono>

namespace rt::x11 {

enum class DisplayAnswer { Answered, Refused, Silent };

// Connects to the display and closes again, waiting no longer than `deadline` for the
// server's answer. On Silent the connection is left waiting on a thread of its own.
DisplayAnswer askDisplay(const char* name, std::chrono::milliseconds deadline);

}  // namespace rt::x11
