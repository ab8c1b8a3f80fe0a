// The monitors Windows has now, each's work area (the monitor less the task bar), for
// the midend to start the window on the primary one and keep it in reach.
#pragma once

#include "runtime/monitors.h"

namespace rt::win32 {

// Over the virtual screen that holds them all. With none listed, the primary work area
// as the one monitor.
rt::Monitors displayMonitors();

}  // namespace rt::win32
