// What a step had the midend give a recording host's window, for tests of the one call
// that reshapes it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "support/recording_host.h"

namespace testsupport {

// The size and place `act` had the midend give the host's window (Host::reshape);
// nothing when it gave none. Never more than one.
template <class Act>
std::optional<rt::PixelRect> reshapedBy(RecordingHost& host, Act act) {
    const std::size_t before = host.reshapes.size();
    act();
    EXPECT_LE(host.reshapes.size(), before + 1) << "one reshape at most";
    if (host.reshapes.size() == before) return std::nullopt;
    return host.reshapes.back();
}

}  // namespace testsupport
