// Kelvoru in a web page: the game's window for the web host. Its pictures are the
// site's files, which the page's markup fetches.
#include <memory>

#include "runtime/web/program.h"
#include "window/frmKelvoru.h"
#include "window/screen_text.h"

// Seconds since local midnight, with fractions, from the page: the C library's local
// time in WebAssembly is always UTC.
extern "C" __attribute__((import_module("kelvoru"), import_name("seconds_since_midnight"))) double
page_seconds_since_midnight();

namespace {

class Game final : public rt::web::Program {
public:
    Game(const rt::Clock& clock, rt::CommandStarter& shell)
        : window_(clock, shell, [] { return static_cast<float>(page_seconds_since_midnight()); }) {}
    rt::Form& form() override { return window_.form(); }
    std::vector<std::string> screenText() override { return reading_.lines(window_); }
    std::vector<std::vector<std::string>> screenGrid() const override {
        return kelvoru::boardText(window_);
    }

private:
    kelvoru::frmKelvoru window_;
    kelvoru::ScreenReading reading_;
};

}  // namespace

std::unique_ptr<rt::web::Program> rt::web::makeProgram(const rt::Clock& clock,
                                                       rt::CommandStarter& shell) {
    return std::make_unique<Game>(clock, shell);
}
