// What the web host runs: the program the app makes, with the clock the host sets and
// the command starter it gives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/command_starter.h"
#include "runtime/form.h"

namespace rt::web {

class Program {
public:
    virtual ~Program() = default;
    virtual Form& form() = 0;
    // What the window shows as text, a line a piece, for the page to give assistive
    // technology (a screen reader) in place of the canvas's pixels; read after every
    // change the window may have made.
    virtual std::vector<std::string> screenText() = 0;
    // A grid the window shows (a board), its rows of cells as text, for the same; none
    // where it shows none.
    virtual std::vector<std::vector<std::string>> screenGrid() const { return {}; }
};

// Defined by the app: the program with its form in its design state. Both arguments
// outlive it.
std::unique_ptr<Program> makeProgram(const Clock& clock, CommandStarter& shell);

// Opens the address of "start ADDRESS" in a new tab of the browser.
class PageCommandStarter final : public CommandStarter {
public:
    double Shell(std::string_view commandLine, int windowStyle) override;
};

}  // namespace rt::web
