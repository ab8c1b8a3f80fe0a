// Which command lines name an address to open.
#include "runtime/start_command.h"

#include <gtest/gtest.h>

namespace {

TEST(StartAddress, OnlyStartWithAnAddressOpensIt) {
    struct Case {
        const char* line;
        std::optional<std::string> address;
    } cases[] = {
        {"start https://olm-software.ru", "https://olm-software.ru"},
        {"  START\thttps://a.example/x?y=1  ", "https://a.example/x?y=1"},
        {"start a b", "a b"},  // one thing to open, blanks and all
        {"start", std::nullopt},
        {"start   ", std::nullopt},
        {"starthttps://a.example", std::nullopt},
        {"cmd /c start https://a.example", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(rt::startAddress(c.line), c.address);
    }
}

}  // namespace
